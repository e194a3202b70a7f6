// The title window: choose a card set and a card count, start a game, read
// the help, or end the game.
#pragma once

#include "board/board.h"
#include "platform/qt_window.h"
#include "windows/form2.h"
#include "windows/form3.h"

#include <QPointer>

#include <array>

class QButtonGroup;
class QPushButton;

namespace numorika {

class Dialogs;
class FlatButton;
class Label;

// What the windows work with, all alive longer than the windows.
struct GameServices {
    Module1& shared;
    Dialogs& dialogs;
    BoardServices board;
};

class Form1 final : public GameWindow {
    Q_OBJECT
public:
    explicit Form1(GameServices services);
    ~Form1() override;

    void Form_Load();
    // Option1_Click .. Option5_Click: the count option number n (1 to 5).
    void Option_Click(int n);
    void Command1_Click();
    void Command2_Click();
    void Command8_Click();
    void Command9_Click();

    // The board window and the about window, when they are open.
    Form2* board() const { return board_; }
    Form3* about() const { return about_; }

private:
    void createControls();
    void createOptions();
    void readCardSet(const std::string& path);
    void enablePlayableOptions();
    void openBoard();

    GameServices services_;
    Label* Label1 = nullptr;
    Label* Label2 = nullptr;
    Label* Label3 = nullptr;
    FlatButton* Command1 = nullptr;
    std::array<FlatButton*, kCardCounts.size()> Option{};  // Option1 .. Option5
    QButtonGroup* options_ = nullptr;
    FlatButton* Command8 = nullptr;
    QPushButton* Command9 = nullptr;
    QPushButton* Command2 = nullptr;
    QPointer<Form2> board_;
    QPointer<Form3> about_;
};

}  // namespace numorika
