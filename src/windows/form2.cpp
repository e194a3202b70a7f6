/*
 * Builds the board window's controls and one hidden button per card slot, then hands every click,
 * scroll and tick to the Board member. Each handler except the tick ends in showState, which
 * redraws all slots, the start caption, the clock text and the win label from the board, and
 * starts or stops the timer as the board says. The board reaches back through setView, so it can
 * ask for showBoard mid-turn.
 */
#include "windows/form2.h"

#include "platform/qt_controls.h"
#include "platform/qt_fonts.h"
#include "windows/dialogs.h"

#include <QScrollBar>

namespace numorika {
namespace {

// Clock tick period: while the clock runs, the board's Timer1_Timer is called about five times a
// second.
constexpr int kTickMilliseconds = 200;
// Bounds of the letter-size scroll bar, so setLetterSize only ever receives values from 7 to 100
// through it.
constexpr int kSmallestLetters = 7;
constexpr int kLargestLetters = 100;

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// The window is 709 by 479 at (49, 55). Controls and cards are built before the board gets its
// view and runs Form_Load, because showState reads every card button and label.
Form2::Form2(Module1& shared, Dialogs& dialogs, BoardServices services)
    : GameWindow({QStringLiteral("ヌモリカ"), QSize(709, 479), QPoint(49, 55)}),
      board_(shared, services),
      dialogs_(dialogs)
{
    // Qt deletes the window once it is closed, so the title window's QPointer to it reads null
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    createCards();
    board_.setView(this);
    board_.Form_Load();
    showState();
}

void Form2::createControls()
{
    Command2 = new FlatButton(QString(), rgb(192, 192, 0), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(16, 8, 265, 41);
    Command2->setFont(boardButtonFont());
    connect(Command2, &QPushButton::clicked, this, &Form2::Command2_Click);

    Label1 = new Label(QString(), Alignment::Centred, this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(304, 8, 89, 41);
    Label1->setFont(clockFont());
    Label1->setBoxed(rgb(224, 224, 224));

    Command3 = new FlatButton(QStringLiteral("もどる"), rgb(128, 128, 255), this);
    Command3->setObjectName("Command3");
    Command3->setGeometry(424, 8, 81, 41);
    Command3->setFont(boardButtonFont());
    connect(Command3, &QPushButton::clicked, this, &Form2::Command3_Click);

    Command5 = new CaptionButton(QStringLiteral("カードの色"), this);
    Command5->setObjectName("Command5");
    Command5->setGeometry(536, 8, 41, 41);
    connect(Command5, &QPushButton::clicked, this, &Form2::Command5_Click);

    Label3 = new Label(QStringLiteral("じのおおきさ"), Alignment::Centred, this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(592, 8, 97, 17);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->setObjectName("HScroll1");
    HScroll1->setGeometry(592, 24, 97, 25);
    HScroll1->setRange(kSmallestLetters, kLargestLetters);
    HScroll1->setValue(kDefaultLetterSize);
    HScroll1->setFocusPolicy(Qt::StrongFocus);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form2::HScroll1_Change);

    // Drawn beneath the cards, and never in the way of a click.
    Label2 = new Label(QStringLiteral("やったね！"), Alignment::Left, this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(64, 152, 561, 265);
    Label2->setFont(cheerFont());
    Label2->setTextColor(rgb(255, 0, 0));
    Label2->setAttribute(Qt::WA_TransparentForMouseEvents);
    Label2->hide();

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(kTickMilliseconds);
    connect(Timer1, &QTimer::timeout, this, &Form2::Timer1_Timer);
}

void Form2::createCards()
{
    for (int i = 0; i < kSetSize; ++i) {
        CardButton* card = new CardButton(kDefaultCardColor, this);
        card->setObjectName(QStringLiteral("Command1(%1)").arg(i));
        card->hide();
        // The slot number is captured by value, so card i always reports index i to the board.
        connect(card, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1_[i] = card;
    }
    // Tab goes from the top row's controls to the cards in slot order.
    QWidget::setTabOrder(HScroll1, Command1_[0]);
    for (int i = 1; i < kSetSize; ++i)
        QWidget::setTabOrder(Command1_[i - 1], Command1_[i]);
    // Puts the cheer label at the bottom of the sibling stack, beneath every card button.
    Label2->lower();
}

void Form2::layOut(int count)
{
    board_.layOut(count);
    showState();
}

void Form2::showBoard()
{
    showState();
    repaint();
}

// Every slot is redrawn, not just the one clicked, since a turn may change several cards at once.
void Form2::showState()
{
    for (int i = 0; i < kSetSize; ++i)
        showCard(i);
    Command2->setText(qs(board_.startCaption()));
    Label1->setText(qs(board_.clockText()));
    Label2->setVisible(board_.winShown());
    runClock(board_.clockRunning());
}

void Form2::showCard(int i)
{
    const CardSlot& slot = board_.slot(i);
    CardButton* card = Command1_[i];
    card->setText(qs(slot.caption));
    card->setGeometry(slot.geometry.left, slot.geometry.top, slot.geometry.width, slot.geometry.height);
    card->setBackColor(slot.backColor);
    card->setLetterSize(slot.fontSize);
    card->setVisible(slot.visible);
}

void Form2::runClock(bool running)
{
    // The isActive check keeps a running timer from restarting, because QTimer::start on an active
    // timer resets it; otherwise each click would push the next tick a full 200 ms away.
    if (running && !Timer1->isActive())
        Timer1->start();
    else if (!running)
        Timer1->stop();
}

void Form2::Command1_Click(int Index)
{
    board_.Command1_Click(Index);
    showState();
}

void Form2::Command2_Click()
{
    board_.Command2_Click();
    showState();
}

void Form2::Command3_Click()
{
    close();
}

void Form2::Command5_Click()
{
    // The dialog opens on slot 0's back colour, and its result, empty when cancelled, goes to the
    // board unchanged.
    board_.setCardColor(dialogs_.chooseColor(this, board_.slot(0).backColor));
    showState();
}

void Form2::HScroll1_Change(int value)
{
    board_.setLetterSize(value);
    showState();
}

// A tick changes only the clock, so only the clock is redrawn.
void Form2::Timer1_Timer()
{
    board_.Timer1_Timer();
    Label1->setText(qs(board_.clockText()));
}

}  // namespace numorika
