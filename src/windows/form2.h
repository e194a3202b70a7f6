// The board window: the card slots, the deal button, the clock, the way back
// and the card colour and letter size. It shows the Board and hands it every
// click and tick.
#pragma once

#include "board/board.h"
#include "platform/qt_window.h"

#include <QTimer>

#include <array>

class QPushButton;
class QScrollBar;

namespace numorika {

class CardButton;
class Dialogs;
class FlatButton;
class Label;

class Form2 final : public GameWindow, public BoardView {
    Q_OBJECT
public:
    // Creating the board window prepares the board (Form_Load).
    Form2(Module1& shared, Dialogs& dialogs, BoardServices services);

    // Places the cards of a game of count cards.
    void layOut(int count);

    const Board& board() const { return board_; }
    CardButton* Command1(int Index) const { return Command1_[Index]; }

    // Puts the board on screen now, before the board pauses.
    void showBoard() override;

    void Command1_Click(int Index);
    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void HScroll1_Change(int value);
    void Timer1_Timer();

private:
    void createControls();
    void createCards();
    void showState();
    void showCard(int i);
    void runClock(bool running);

    Board board_;
    Dialogs& dialogs_;
    std::array<CardButton*, kSetSize> Command1_{};
    FlatButton* Command2 = nullptr;
    Label* Label1 = nullptr;
    FlatButton* Command3 = nullptr;
    QPushButton* Command5 = nullptr;
    Label* Label3 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    Label* Label2 = nullptr;
    QTimer* Timer1 = nullptr;
};

}  // namespace numorika
