/*
 * Runs the title window: choosing a card-set file, choosing how many cards to play, starting the
 * board, help and quitting. Reading a file adopts the set into the shared game state and enables
 * only the count options that set can play. The pressed option writes its card count into shared
 * state. Start checks that state with startRefusal, then lays out the board for the count. The
 * board and help windows are made on first use, and their pointers are cleared when they report
 * closed, so the next click makes a fresh one.
 */
#include "windows/form1.h"

#include "board/board_layout.h"
#include "cards/card_set_reader.h"
#include "platform/qt_controls.h"
#include "platform/qt_fonts.h"
#include "windows/dialogs.h"
#include "windows/form2.h"
#include "windows/form3.h"

#include <QButtonGroup>

namespace numorika {
namespace {

constexpr const char* kNothingChosenMessage = "カードのしゅるいをえらんでください。";
constexpr const char* kNotACardSetMessage = "このファイルはカードにできません。";

// Captions are in kCardCounts order, because option i writes kCardCounts[i].
const std::array<QString, kCardCounts.size()> kOptionCaptions = {
    QStringLiteral("８まい"), QStringLiteral("１０まい"), QStringLiteral("１２まい"),
    QStringLiteral("１６まい"), QStringLiteral("２０まい"),
};

// Option i's top is 96 + 40 * i. For example, the fifth option is at 256, below the buttons'
// starting row.
constexpr int kOptionTop = 96;
constexpr int kOptionPitch = 40;

}  // namespace

Form1::Form1(GameServices services)
    : GameWindow({QStringLiteral("ヌモリカ"), QSize(466, 332), QPoint(177, 100)}),
      services_(services)
{
    createControls();
    createOptions();
    Form_Load();
}

Form1::~Form1()
{
    // These pointers are null once their windows have closed, since the closed handlers reset
    // them.
    delete board_;
    delete about_;
}

void Form1::createControls()
{
    Label1 = new Label(QStringLiteral("ヌモリカ"), Alignment::Centred, this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(120, 8, 201, 41);
    Label1->setFont(gameFont(kPGothic, 26.25, true));

    Label2 = new Label(QStringLiteral("カードのしゅるい"), Alignment::Centred, this);
    Label2->setObjectName("Label2");
    Label2->setGeometry(48, 64, 145, 25);
    Label2->setFont(gameFont(kPGothic, 14.25, true));

    Label3 = new Label(QStringLiteral("まいすう"), Alignment::Centred, this);
    Label3->setObjectName("Label3");
    Label3->setGeometry(248, 64, 81, 17);
    Label3->setFont(gameFont(kPGothic, 12, true));

    Command1 = new FlatButton(QStringLiteral("ファイルからさがす"), rgb(255, 255, 192), this);
    Command1->setObjectName("Command1");
    Command1->setGeometry(24, 96, 201, 129);
    Command1->setFont(gameFont(kPGothic, 15.75, true));
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);

    Command8 = new FlatButton(QStringLiteral("スタート"), rgb(128, 128, 255), this);
    Command8->setObjectName("Command8");
    Command8->setGeometry(344, 96, 97, 65);
    connect(Command8, &QPushButton::clicked, this, &Form1::Command8_Click);

    Command9 = new CaptionButton(QStringLiteral("おわり"), this);
    Command9->setObjectName("Command9");
    Command9->setGeometry(344, 240, 97, 41);
    connect(Command9, &QPushButton::clicked, this, &Form1::Command9_Click);

    Command2 = new CaptionButton(QStringLiteral("ヘルプ"), this);
    Command2->setObjectName("Command2");
    Command2->setGeometry(24, 248, 81, 25);
    connect(Command2, &QPushButton::clicked, this, &Form1::Command2_Click);
}

// The count options: push buttons of which exactly one stays pressed.
void Form1::createOptions()
{
    options_ = new QButtonGroup(this);
    // Exclusive, so pressing an option releases the one that was pressed before.
    options_->setExclusive(true);
    for (std::size_t i = 0; i < Option.size(); ++i) {
        FlatButton* option = new FlatButton(kOptionCaptions[i], rgb(128, 255, 128), this);
        option->setObjectName(QStringLiteral("Option%1").arg(i + 1));
        option->setGeometry(248, kOptionTop + int(i) * kOptionPitch, 81, 25);
        option->setCheckable(true);
        options_->addButton(option);
        // Option_Click numbers from 1, so option index i passes i + 1 and reads kCardCounts[i].
        connect(option, &QPushButton::clicked, this, [this, i] { Option_Click(int(i) + 1); });
        Option[i] = option;
    }
    // The first option starts pressed, matching the count Form_Load writes.
    Option[0]->setChecked(true);
    // Tab order follows the window from top left to bottom right.
    QWidget::setTabOrder(Command1, Option[0]);
    for (std::size_t i = 1; i < Option.size(); ++i)
        QWidget::setTabOrder(Option[i - 1], Option[i]);
    QWidget::setTabOrder(Option.back(), Command8);
    QWidget::setTabOrder(Command8, Command9);
    QWidget::setTabOrder(Command9, Command2);
}

void Form1::Form_Load()
{
    // Sets the shared count to 8 before any option is clicked.
    services_.shared.CardCount = 8;
}

void Form1::Option_Click(int n)
{
    services_.shared.CardCount = std::int16_t(kCardCounts[n - 1]);
}

void Form1::Command1_Click()
{
    const std::string path = services_.dialogs.openCardSetFile(this);
    // An empty path means nothing was chosen. A message is shown and the current set is kept.
    if (path.empty()) {
        services_.dialogs.message(this, kNothingChosenMessage);
        return;
    }
    readCardSet(path);
}

// A file that cannot be read as cards leaves the set, its title and the
// options as they were.
void Form1::readCardSet(const std::string& path)
{
    const CardSetReading reading = readCardSetFile(path);
    // On failure, the message adds the reason from describe, and the shared state and options stay
    // unchanged.
    if (!reading.cards) {
        services_.dialogs.message(this, std::string(kNotACardSetMessage) + "\n" + describe(reading.error));
        return;
    }
    adoptCardSet(services_.shared, *reading.cards);
    enablePlayableOptions();
}

// A selected option that gets disabled stays selected.
void Form1::enablePlayableOptions()
{
    // Options are enabled by whether the adopted set at TitleIndex can play each count.
    for (std::size_t i = 0; i < Option.size(); ++i)
        Option[i]->setEnabled(isPlayable(services_.shared.TitleIndex, kCardCounts[i]));
}

void Form1::Command8_Click()
{
    // When startRefusal gives text, it is shown and the board is neither made nor laid out.
    if (const auto refusal = startRefusal(services_.shared)) {
        services_.dialogs.message(this, *refusal);
        return;
    }
    if (!board_)
        openBoard();
    // The board is laid out again on each start, so a changed count or set takes effect in a board
    // that is already open.
    board_->layOut(services_.shared.CardCount);
    board_->show();
}

void Form1::openBoard()
{
    board_ = new Form2(services_.shared, services_.dialogs, services_.board);
    // Clearing the pointer on closed makes the next start open a new board.
    connect(board_, &GameWindow::closed, this, [this] { board_ = nullptr; });
}

void Form1::Command2_Click()
{
    if (!about_) {
        about_ = new Form3;
        connect(about_, &GameWindow::closed, this, [this] { about_ = nullptr; });
    }
    about_->showInFront();
}

void Form1::Command9_Click()
{
    endProgram();
}

}  // namespace numorika
