// The board window: the card slots, the deal button, the clock, the way back
// and the card colour and letter size. It shows the Board and hands it every
// click and tick.
#pragma once

#include "board/board.h"
#include "qt/game_window.h"

#include <QColor>

#include <array>

class QPushButton;
class QScrollBar;
class QTimer;

namespace numorika {

class CardButton;
class Dialogs;
class FlatButton;
class Label;

class BoardWindow final : public GameWindow, private PauseTimer {
    Q_OBJECT
public:
    // Prepares a new board for the set and count of settings.
    BoardWindow(GameSettings& settings, Dialogs& dialogs, BoardServices services);

    // Places the cards of a game of count cards of cards.
    void layOut(const CardSet& cards, int count);

    const Board& board() const { return board_; }
    CardButton* card(int slot) const { return cards_[slot]; }

    void deal();
    void turnCard(int slot);
    void tick();
    // The pause after a turn is over (its timer's end).
    void endPause();
    void chooseCardColor();
    void setLetterSize(int points);
    void goBack();

private:
    void createControls();
    void createCards();
    void start(std::chrono::milliseconds length) override;
    void showState();
    void showCard(int slot);
    void runClock(bool running);

    GameSettings& settings_;
    Dialogs& dialogs_;
    Board board_;
    QColor cardColor_;
    std::array<CardButton*, kSetSize> cards_{};
    FlatButton* dealButton_ = nullptr;
    Label* clockLabel_ = nullptr;
    QScrollBar* letterSizeBar_ = nullptr;
    Label* winLabel_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    QTimer* pauseTimer_ = nullptr;
};

}  // namespace numorika
