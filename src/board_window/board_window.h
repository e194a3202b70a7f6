// The board window: the cards on their table (card_table.h) and around
// them the deal button, the clock, the way back, the card colour and letter
// size, and the switch that reads the cards aloud. It shows the Board, hands
// it every click, key and tick, and tells the board's news (board_news.h)
// by the game's own voice, or to a screen reader; keys tell the last news
// again (R) and where the game is (S). It can be made any size, or full
// screen (F11, Esc to leave): everything on it grows alike, centred. Players who take turns see
// whose turn it is below the board, in the frame around it, and their piles
// of pairs; at the end of a game the cheer shows over the table, above the
// result. While movement is on (a switch, remembered) the cards turn, shake,
// sparkle and leave, and confetti falls on a win for a few seconds.
#pragma once

#include "board/board.h"
#include "board/board_news.h"
#include "board_window/card_table.h"
#include "board_window/game_result.h"
#include "board_window/moving_card.h"
#include "board_window/celebration.h"
#include "board_window/game_services.h"
#include "widgets/game_window.h"
#include "board_window/pause_timer.h"
#include "widgets/scaled_layout.h"

#include <QColor>

#include <array>

class QCheckBox;
class QKeyEvent;
class QPushButton;
class QScrollBar;
class QTimer;

namespace numorika {

class CardButton;
class FlatButton;
class DealHint;
class KeyboardUse;
class Announcer;
class Label;
class PairPile;
class PlayerMark;
class ResultPanel;

class BoardWindow final : public GameWindow {
    Q_OBJECT
public:
    // Prepares a new board for the set and count of the game's settings.
    explicit BoardWindow(GameServices services);

    // Places the cards of a game of count cards of cards.
    void layOut(const CardSet& cards, int count);

    // The cards' colour until a player chooses another.
    static QColor defaultCardColor();

    const Board& board() const { return board_; }
    // The players this board was opened for.
    int players() const { return players_; }
    MovingCard* card(int slot) const { return cards_->card(slot); }

    void deal();
    void turnCard(int slot);
    void tick();
    // The pause after a turn is over (its timer's end).
    void endPause();
    void chooseCardColor();
    void setLetterSize(int points);
    // Reads the cards aloud, or not, from now on.
    void setReadAloud(bool on);
    // Moves the cards and celebrates a win, or not, from now on.
    void setMotion(bool on);
    void goBack();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void createTurnControls();
    void createResultControls();
    void createCards();
    void createReadAloudSwitch();
    void createMotionSwitch();
    void showState();
    void showClock();
    News turnedCardsNews();
    void hintTheDeal();
    CalledNames namesCalled() const;
    // Tells what happened, kept for the key that tells it again.
    void tell(const News& news);
    // Says news by the game's own voice while it reads the cards aloud, so
    // that one voice says everything in turn; by the screen reader otherwise.
    void say(const News& news);
    void showTurn();
    void showResult();
    GameResult wonGameResult();
    void celebrate();
    void showCelebration();
    void endCelebration();
    // Where the confetti falls: the table, within the designed area.
    QRectF tableArea() const;
    void runClock(bool running);
    void scaleLetters();
    void showLetterSize();
    void openWhereLeft();
    void keepPlace();
    void followMixing();
    void fitDealCaption();

    GameSettings& settings_;
    Dialogs& dialogs_;
    CardVoice* voice_;
    QtPauseTimer pauseTimer_;
    RecordKeeper& records_;
    const int players_;
    Board board_;
    ScaledLayout layout_;
    QColor cardColor_;
    int letterPoints_;  // the cards' letter size chosen, at the designed size
    KeyboardUse* keyboard_ = nullptr;
    CardTable* cards_ = nullptr;
    FlatButton* dealButton_ = nullptr;
    DealHint* dealHint_ = nullptr;
    Label* clockLabel_ = nullptr;
    QScrollBar* letterSizeBar_ = nullptr;
    QCheckBox* readAloudSwitch_ = nullptr;
    QCheckBox* motionSwitch_ = nullptr;
    Label* winLabel_ = nullptr;
    Announcer* announcer_ = nullptr;
    QTimer* clockTimer_ = nullptr;
    // Of a game of several players.
    Label* turnCaption_ = nullptr;
    PlayerMark* turnMark_ = nullptr;
    Label* turnLabel_ = nullptr;
    std::array<PairPile*, kMostPlayers> piles_{};
    // The result of the game just won, shown once it is.
    ResultPanel* resultLabel_ = nullptr;
    FlatButton* againButton_ = nullptr;
    bool resultShown_ = false;
    // Runs only while confetti falls.
    QTimer* celebrationTimer_ = nullptr;
    MotionTime celebrationStart_{0};
    std::vector<Confetto> confetti_;
    // The result as a voice reads it, told with the win.
    News spokenResult_;
    News lastNews_;
};

}  // namespace numorika
