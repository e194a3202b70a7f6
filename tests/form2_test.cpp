// The board window: whole games played by clicking the cards, the pause,
// the slots' places, card colour, letter size, the clock and the way back.
#include "window_test_support.h"

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using testing::GameRig;
using testing::click;
using testing::control;
using testing::pairsOnBoard;

const std::string kDataDir = NUMORIKA_DATA_DIR;
const std::string kAnimals = kDataDir + "/crdir/doubutsu.txt";  // 16 cards, "どうぶつ"
const std::string kKanji = kDataDir + "/crdir/kanji.txt";       // 30 cards

// The title window with a set read and a board started for count cards.
struct BoardRig : GameRig {
    // Takes the child's path through the title window in order: read the set, pick the count
    // option, then start the board.
    BoardRig(const std::string& set, int optionNumber)
    {
        loadCardSet(set);
        chooseCount(optionNumber);
        start();
    }
};

// The label that shows the cheer once every pair has left the table.
QLabel* winLabel(Form2& board)
{
    return control<QLabel>(&board, "Label2");
}

// Looked up by object name on each call, so it gives nullptr if the board has no child of that
// name.
QTimer* clockTimer(Form2& board)
{
    return board.findChild<QTimer*>("Timer1");
}

// How many pixels of image are far darker than its back colour: the ink of
// a face.
int inkPixels(const QImage& image)
{
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 80;
    return ink;
}

// What the window system has been given of a card, not what it would paint.
QImage cardOnScreen(Form2& board, int i)
{
    // The card's geometry is in the board's coordinates, which are the window-relative coordinates
    // grabWindow takes for the board's window.
    const QRect area = board.Command1(i)->geometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(board.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// A click as the window system delivers it: queued, and handed to the
// window when its turn comes, which gives it to whatever lies under the
// pointer then.
void queueClick(Form2& board, int i)
{
    // The centre is taken now, but the event goes to whatever widget lies at that point when it is
    // finally delivered.
    const QPointF at = board.Command1(i)->geometry().center();
    // Queued, the lambda runs only when control returns to the event loop, after whatever the
    // board is doing at the time.
    QMetaObject::invokeMethod(
        &board,
        [&board, at] {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                // The press carries the left button as held and the release carries none, as real
                // mouse events do.
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                QMouseEvent event(type, at, board.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                // Sent to the QWindow, not to the card, so Qt's own hit-testing picks the
                // receiver, and a card hidden by then receives nothing.
                QCoreApplication::sendEvent(board.windowHandle(), &event);
            }
        },
        Qt::QueuedConnection);
}

struct GameCase {
    const char* name;
    std::string set;
    int optionNumber;
    int count;
    // Lets gtest print a failing case by its name.
    friend void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
};

class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, ClickedToTheEndStopsTheClockAndCheers)
{
    const GameCase& c = GetParam();
    BoardRig rig(c.set, c.optionNumber);
    Form2& board = rig.board();
    rig.deal();
    EXPECT_TRUE(clockTimer(board)->isActive());
    // The clock runs from the deal and ticks every 200 ms.
    EXPECT_EQ(clockTimer(board)->interval(), 200);

    const auto pairs = pairsOnBoard(board.board(), c.count);
    ASSERT_EQ(int(pairs.size()), c.count / 2);
    // A wrong guess first: both turn face down again.
    click(rig.card(pairs[0].first));
    click(rig.card(pairs[1].first));
    EXPECT_EQ(rig.card(pairs[0].first)->text(), "");
    EXPECT_TRUE(rig.card(pairs[1].first)->isVisible());
    for (const auto& [first, second] : pairs) {
        EXPECT_FALSE(winLabel(board)->isVisible());
        click(rig.card(first));
        // The card turned up shows the face text the board's model holds for that slot.
        EXPECT_EQ(rig.card(first)->text().toStdString(), board.board().FaceText()[first]);
        click(rig.card(second));
        // A matched pair leaves the table at once by being hidden.
        EXPECT_FALSE(rig.card(first)->isVisible());
        EXPECT_FALSE(rig.card(second)->isVisible());
    }
    EXPECT_TRUE(winLabel(board)->isVisible());
    EXPECT_EQ(winLabel(board)->text(), "やったね！");
    // The last pair stops the clock.
    EXPECT_FALSE(clockTimer(board)->isActive());

    // Dealing again on the same board clears the cheer, restarts the clock and brings the cards
    // back.
    rig.deal();
    EXPECT_FALSE(winLabel(board)->isVisible());
    EXPECT_TRUE(clockTimer(board)->isActive());
    EXPECT_TRUE(rig.card(pairs[0].first)->isVisible());
}

// Option 1 gives 8 cards and option 5 gives 20; the kanji set's 30 cards are enough for 20.
INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         ::testing::Values(GameCase{"EightCards", kAnimals, 1, 8},
                                           GameCase{"TwentyCards", kKanji, 5, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardWindow, OpensWithTheSetFaceUpInFileOrderAndTheTitleOnTheStartButton)
{
    BoardRig rig(kAnimals, 1);
    Form2& board = rig.board();
    EXPECT_EQ(board.windowTitle(), "ヌモリカ");
    EXPECT_EQ(board.size(), QSize(709, 479));
    EXPECT_EQ(board.pos(), QPoint(49, 55));
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(control(&board, "Command2")->text(), "< どうぶつ > スタート");
    EXPECT_EQ(control<QLabel>(&board, "Label1")->text(), "0");
    EXPECT_FALSE(winLabel(board)->isVisible());
    EXPECT_FALSE(clockTimer(board)->isActive());
    for (int i = 0; i < kSetSize; ++i) {
        // Before the deal, option 1 shows only the first 8 slots, face up with the set's texts in
        // file order; the rest are hidden and empty.
        EXPECT_EQ(rig.card(i)->isVisible(), i < 8) << i;
        EXPECT_EQ(rig.card(i)->text().toStdString(), i < 8 ? rig.shared.CardText[i] : "") << i;
    }
}

struct SlotCase {
    int optionNumber;
    int slot;
    QRect geometry;
};

TEST(BoardWindow, PlacesEachSlotOfTheGame)
{
    // One slot per option, in board coordinates; the cards shrink as the count grows, from 153×180
    // at option 1 to 126×93 at option 5.
    for (const SlotCase& c : {SlotCase{1, 5, {184, 272, 153, 180}}, SlotCase{2, 9, {568, 272, 128, 180}},
                              SlotCase{3, 11, {532, 346, 156, 120}}, SlotCase{4, 15, {532, 381, 156, 93}},
                              SlotCase{5, 19, {568, 381, 126, 93}}}) {
        BoardRig rig(kKanji, c.optionNumber);
        EXPECT_EQ(rig.card(c.slot)->geometry(), c.geometry) << "option " << c.optionNumber;
        EXPECT_TRUE(rig.card(c.slot)->isVisible());
    }
}

TEST(BoardWindow, SecondFaceIsOnScreenBeforeThePause)
{
    BoardRig rig(kAnimals, 1);
    Form2& board = rig.board();
    rig.deal();
    const auto pairs = pairsOnBoard(board.board(), 8);
    const int first = pairs[0].first;
    const int second = pairs[1].first;
    // Lets the dealt board reach the screen, so the face-down second card grabs with no ink before
    // the check.
    QCoreApplication::processEvents();
    ASSERT_EQ(inkPixels(cardOnScreen(board, second)), 0);

    std::vector<int> pauses;
    int inkDuringPause = 0;
    // The hook runs while the board holds still after a mismatch; ink grabbed here proves the
    // second face reached the window before the pause began.
    rig.pause.onPause = [&](int units) {
        pauses.push_back(units);
        inkDuringPause = inkPixels(cardOnScreen(board, second));
    };
    click(rig.card(first));
    click(rig.card(second));
    // Exactly one pause, of 200 units, for one mismatch.
    EXPECT_THAT(pauses, ::testing::ElementsAre(200));
    EXPECT_GT(inkDuringPause, 50);
}

// Clicks made while the board holds still wait their turn and then go, in
// order, to what is on the table: a pair that has just left takes none.
TEST(BoardWindow, ClicksDuringThePauseComeAfterItInOrderAndOnlyToCardsOnTheTable)
{
    BoardRig rig(kAnimals, 1);
    Form2& board = rig.board();
    rig.deal();
    const auto pairs = pairsOnBoard(board.board(), 8);
    bool queued = false;
    rig.pause.onPause = [&](int) {
        // exchange returns the old flag, so the clicks are queued at the first pause only; the
        // later mismatch of pairs[1] and pairs[2] pauses again and must queue nothing more.
        if (std::exchange(queued, true))
            return;
        queueClick(board, pairs[0].first);   // leaves with its pair
        queueClick(board, pairs[1].first);   // these two do not match
        queueClick(board, pairs[2].first);
        queueClick(board, pairs[3].first);   // turned up last
    };
    click(rig.card(pairs[0].first));
    click(rig.card(pairs[0].second));
    // When the matching click returns no pick is held, and the queued clicks have not run yet.
    EXPECT_EQ(board.board().FirstPick(), NoPick);
    // Delivers the four queued clicks in order: the first lands on an empty spot, the next two
    // mismatch and turn down, and the last stays up as the first pick.
    QCoreApplication::processEvents();

    // Eight cards make 4 pairs, and only the first pair has been matched.
    EXPECT_EQ(board.board().PairsLeft(), 3);
    EXPECT_EQ(board.board().FirstPick(), pairs[3].first);
    EXPECT_EQ(rig.card(pairs[1].first)->text(), "");
    EXPECT_EQ(rig.card(pairs[2].first)->text(), "");
    EXPECT_NE(rig.card(pairs[3].first)->text(), "");
}

TEST(BoardWindow, ClockShowsTheWholeSecondsSinceTheDeal)
{
    BoardRig rig(kAnimals, 1);
    rig.deal();
    // The click-through clock is moved on 12.9 s, and calling the tick handler directly shows 12:
    // whole seconds, not rounded.
    rig.clock.now += 12.9;
    rig.board().Timer1_Timer();
    EXPECT_EQ(control<QLabel>(&rig.board(), "Label1")->text(), "12");
}

QColor colorAt(QWidget* widget, QPoint at)
{
    return widget->grab().toImage().pixelColor(at);
}

// A corner inside the card's border, where no letter reaches.
QColor cardColor(CardButton* card)
{
    return colorAt(card, QPoint(4, 4));
}

TEST(BoardWindow, ChosenCardColourPaintsEveryCardAndCarriesOverToTheNextBoard)
{
    BoardRig rig(kAnimals, 1);
    EXPECT_EQ(cardColor(rig.card(0)), QColor(192, 192, 255));

    rig.dialogs.colors = {rgb(250, 128, 16)};
    click(control(&rig.board(), "Command5"));
    // The choice is kept in the shared state, which is why it outlives this board.
    EXPECT_EQ(rig.shared.CardColor, rgb(250, 128, 16));
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(rig.card(i)->backColor(), rgb(250, 128, 16)) << i;
    EXPECT_EQ(cardColor(rig.card(3)), QColor(250, 128, 16));

    rig.dialogs.colors = {rgb(0, 0, 0)};
    click(control(&rig.board(), "Command5"));
    rig.dialogs.colors.clear();  // the dialog cancelled
    click(control(&rig.board(), "Command5"));
    // Neither the black answer nor the cancelled dialog changes the colour: orange stays in the
    // shared state and on the cards.
    EXPECT_EQ(rig.shared.CardColor, rgb(250, 128, 16));
    EXPECT_EQ(cardColor(rig.card(3)), QColor(250, 128, 16));

    click(control(&rig.board(), "Command3"));
    rig.start();
    // A fresh board after back is painted from the shared colour, down to the last slot, 31, which
    // is hidden at 8 cards.
    EXPECT_EQ(cardColor(rig.card(0)), QColor(250, 128, 16));
    EXPECT_EQ(rig.card(31)->backColor(), rgb(250, 128, 16));
}

TEST(BoardWindow, LetterSizeReachesHiddenCardsAndStaysWithItsBoard)
{
    BoardRig rig(kAnimals, 1);
    auto* bar = control<QScrollBar>(&rig.board(), "HScroll1");
    EXPECT_EQ(bar->minimum(), 7);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 48);
    // Moving the bar resizes the font of every slot, hidden ones too.
    bar->setValue(20);
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(rig.card(i)->font().pointSize(), 20) << i;

    rig.chooseCount(4);
    rig.start();
    // Starting again on the same board keeps the size for slot 15, newly shown at option 4.
    EXPECT_EQ(rig.card(15)->font().pointSize(), 20);

    click(control(&rig.board(), "Command3"));
    rig.start();
    // A fresh board after back starts again at 48: the letter size belongs to the board, not to
    // the shared state.
    EXPECT_EQ(rig.card(15)->font().pointSize(), 48);
}

TEST(BoardWindow, BackClosesTheBoardAndTheNextStartPreparesAFreshOne)
{
    BoardRig rig(kAnimals, 1);
    // The QPointer turns null once the board is deleted.
    QPointer<Form2> first = &rig.board();
    rig.deal();
    click(control(first, "Command3"));
    EXPECT_EQ(rig.title.board(), nullptr);
    EXPECT_FALSE(first->isVisible());
    // The board is deleted later rather than at once; flushing deferred deletes makes that happen
    // now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    rig.start();
    ASSERT_NE(rig.title.board(), nullptr);
    EXPECT_EQ(control(&rig.board(), "Command2")->text(), "< どうぶつ > スタート");
    EXPECT_EQ(rig.card(0)->text().toStdString(), rig.shared.CardText[0]);
    // The fresh board shows the faces in file order again, with the clock stopped until the deal.
    EXPECT_FALSE(clockTimer(rig.board())->isActive());
}

TEST(BoardWindow, ClosingByTheFrameIsTheSameAsBack)
{
    BoardRig rig(kAnimals, 1);
    // Closing through the frame takes the same path as the back button: the title window lets go
    // of the board.
    rig.board().close();
    EXPECT_EQ(rig.title.board(), nullptr);
    rig.start();
    EXPECT_EQ(control(&rig.board(), "Command2")->text(), "< どうぶつ > スタート");
}

TEST(BoardWindow, StartAgainKeepsTheOpenBoardAndItsCaption)
{
    BoardRig rig(kAnimals, 1);
    Form2* board = &rig.board();
    rig.deal();
    rig.chooseCount(3);
    rig.start();
    EXPECT_EQ(rig.title.board(), board);
    EXPECT_EQ(control(board, "Command2")->text(), "< どうぶつ > スタート");
    // Starting again re-lays the same board for the new count: slot 11 takes its option 3 place.
    EXPECT_EQ(rig.card(11)->geometry(), QRect(532, 346, 156, 120));
}

}  // namespace
}  // namespace numorika
