// The board window: whole games played by clicking the cards, the pause,
// the slots' places, card colour, letter size, the clock and the way back.
#include "board/board_layout.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QApplication>
#include <QFontInfo>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace numorika {
namespace {

using testing::BoardRig;
using testing::kAnimals;
using testing::kKanji;
using testing::click;
using testing::control;
using testing::pairsOnBoard;


QLabel* winLabel(BoardWindow& board)
{
    return control<QLabel>(&board, "winLabel");
}

QTimer* clockTimer(BoardWindow& board)
{
    return board.findChild<QTimer*>("clockTimer");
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

// How many pixels of image are far lighter than a dark back colour: the
// letters of a face on a dark card.
int lightPixels(const QImage& image)
{
    int light = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            light += qGray(image.pixel(x, y)) > 200;
    return light;
}

// What the window system has been given of a card, not what it would paint.
QImage cardOnScreen(BoardWindow& board, int i)
{
    const QRect area = board.card(i)->geometry();
    return QGuiApplication::primaryScreen()
        ->grabWindow(board.winId(), area.x(), area.y(), area.width(), area.height())
        .toImage();
}

// A click as the window system delivers it: queued, and handed to the
// window when its turn comes, which gives it to whatever lies under the
// pointer then.
void queueClick(BoardWindow& board, int i)
{
    const QPointF at = board.card(i)->geometry().center();
    QMetaObject::invokeMethod(
        &board,
        [&board, at] {
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
                const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton;
                QMouseEvent event(type, at, board.mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
                QCoreApplication::sendEvent(board.windowHandle(), &event);
            }
        },
        Qt::QueuedConnection);
}

struct GameCase {
    const char* name;
    std::string set;
    int count;
    friend void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }
};

class WholeGame : public ::testing::TestWithParam<GameCase> {};

TEST_P(WholeGame, ClickedToTheEndStopsTheClockAndCheers)
{
    const GameCase& c = GetParam();
    BoardRig rig(c.set, c.count);
    BoardWindow& board = rig.board();
    rig.deal();
    EXPECT_TRUE(clockTimer(board)->isActive());
    EXPECT_EQ(clockTimer(board)->interval(), 200);

    const auto pairs = pairsOnBoard(board.board(), c.count);
    ASSERT_EQ(int(pairs.size()), c.count / 2);
    // A wrong guess first: both turn face down again.
    rig.turnPair(pairs[0].first, pairs[1].first);
    EXPECT_EQ(rig.card(pairs[0].first)->text(), "");
    EXPECT_TRUE(rig.card(pairs[1].first)->isVisible());
    for (const auto& [first, second] : pairs) {
        EXPECT_FALSE(winLabel(board)->isVisible());
        click(rig.card(first));
        EXPECT_EQ(rig.card(first)->text().toStdString(), board.board().face(first).text);
        click(rig.card(second));
        EXPECT_TRUE(rig.card(first)->isVisible());
        rig.endPause();
        EXPECT_FALSE(rig.card(first)->isVisible());
        EXPECT_FALSE(rig.card(second)->isVisible());
    }
    EXPECT_TRUE(winLabel(board)->isVisible());
    EXPECT_EQ(winLabel(board)->text(), "やったね！");
    EXPECT_FALSE(clockTimer(board)->isActive());

    rig.deal();
    EXPECT_FALSE(winLabel(board)->isVisible());
    EXPECT_TRUE(clockTimer(board)->isActive());
    EXPECT_TRUE(rig.card(pairs[0].first)->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Games, WholeGame,
                         ::testing::Values(GameCase{"EightCards", kAnimals, 8},
                                           GameCase{"TwentyCards", kKanji, 20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BoardWindow, OpensWithTheSetFaceUpInFileOrderAndTheTitleOnTheStartButton)
{
    BoardRig rig(kAnimals, 8);
    BoardWindow& board = rig.board();
    EXPECT_EQ(board.windowTitle(), "ヌモリカ");
    EXPECT_EQ(board.size(), QSize(709, 479));
    EXPECT_EQ(board.pos(), QPoint(49, 55));
    EXPECT_TRUE(board.isVisible());
    EXPECT_EQ(control(&board, "dealButton")->text(), "< どうぶつ > スタート");
    EXPECT_EQ(control<QLabel>(&board, "clockLabel")->text(), "0");
    EXPECT_FALSE(winLabel(board)->isVisible());
    EXPECT_FALSE(clockTimer(board)->isActive());
    for (int i = 0; i < kSetSize; ++i) {
        EXPECT_EQ(rig.card(i)->isVisible(), i < 8) << i;
        EXPECT_EQ(rig.card(i)->text().toStdString(), i < 8 ? rig.settings.cards.items[i] : "") << i;
    }
}

// A card with readings over its kanji shows them over its letters, and a
// screen reader is told the card as it reads: a Japanese voice reads kana,
// not kanji. The game's own voice is off, so the screen reader tells faces.
TEST(BoardWindow, ACardWithReadingsShowsThemAndIsNamedAsItReads)
{
    const testing::TempDir dir;
    const std::string set = dir.writeCp932("yomi.txt", "猫《ねこ》,cat,｜小鳥《ことり》,bird,大《おお》きい犬《いぬ》,dog,"
                                                      "牛《うし》,cow,end,どうぶつ,\r\n");
    BoardRig rig(set, 8, testing::kReadAloudOff);
    const std::vector<std::pair<int, QString>> cards = {{0, "ねこ"}, {2, "ことり"}, {4, "おおきいいぬ"}, {1, "cat"}};
    for (const auto& [slot, spoken] : cards) {
        CardButton* card = rig.card(slot);
        EXPECT_TRUE(card->accessibleName().endsWith("　" + spoken)) << card->accessibleName().toStdString();
        const std::size_t readings = card->captionBlock().readingPlaces(card->rect(), Placement::InkCentred).size();
        EXPECT_EQ(readings, slot == 4 ? 2u : slot == 1 ? 0u : 1u) << slot;
    }
    // Turned in a game, a card is told as it reads too.
    rig.deal();
    int slot = 0;
    while (rig.board().board().face(slot).text.find("《") == std::string::npos)
        ++slot;
    click(rig.card(slot));
    const QString told = rig.board().findChild<QLabel*>("announcer")->accessibleName();
    const QString face = QString::fromStdString(rig.board().board().face(slot).text);
    EXPECT_FALSE(told.contains(QChar(u'《'))) << told.toStdString();
    EXPECT_TRUE(told.contains(textAsRead(face))) << told.toStdString();
}

// The cards of every count as a player sees them: all one size, in full
// rows read left to right and top to bottom, with one gap across and one
// down, all on the window and below the controls.
TEST(BoardWindow, CardsLieInFullRowsInReadingOrderWithEvenGapsBelowTheControls)
{
    for (int count : kCardCounts) {
        BoardRig rig(kKanji, count);
        const QRect window = rig.board().rect();
        const int controlsBottom = control<QWidget>(&rig.board(), "letterSizeBar")->geometry().bottom();
        std::vector<std::vector<QRect>> rows;
        for (int i = 0; i < count; ++i) {
            const QRect card = rig.card(i)->geometry();
            EXPECT_TRUE(rig.card(i)->isVisible()) << count << " cards, slot " << i;
            EXPECT_EQ(card.size(), rig.card(0)->size()) << count << " cards, slot " << i;
            EXPECT_TRUE(window.contains(card)) << count << " cards, slot " << i;
            EXPECT_GT(card.top(), controlsBottom) << count << " cards, slot " << i;
            if (rows.empty() || card.top() != rows.back().front().top())
                rows.emplace_back();
            rows.back().push_back(card);
        }
        const int gapAcross = rows[0][1].left() - rows[0][0].right();
        const int gapDown = rows.size() > 1 ? rows[1][0].top() - rows[0][0].bottom() : 0;
        EXPECT_GT(gapAcross, 1) << count << " cards";
        EXPECT_GT(gapDown, 1) << count << " cards";
        for (std::size_t r = 0; r < rows.size(); ++r) {
            EXPECT_EQ(rows[r].size(), rows[0].size()) << count << " cards, row " << r;
            if (r > 0) {
                EXPECT_EQ(rows[r][0].top() - rows[r - 1][0].bottom(), gapDown) << count << " cards, row " << r;
            }
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                EXPECT_EQ(rows[r][c].left(), rows[0][c].left()) << count << " cards, row " << r << " column " << c;
                if (c > 0) {
                    EXPECT_EQ(rows[r][c].left() - rows[r][c - 1].right(), gapAcross)
                        << count << " cards, row " << r << " column " << c;
                }
            }
        }
    }
}

// The controls around the table at the board's designed size: each on the
// window, none over another or over a card, the long deal button first at
// the top left, the letter size's label over its bar; the cheer is the one
// shown over the table.
TEST(BoardWindow, ControlsLieOnTheWindowApartFromEachOtherAndTheCardsDealButtonFirst)
{
    BoardRig rig(kKanji, 20);
    const auto placeOf = [&rig](const char* name) { return control<QWidget>(&rig.board(), name)->geometry(); };
    const QRect letterSizeLabel = placeOf("letterSizeLabel");
    const QRect letterSizeBar = placeOf("letterSizeBar");
    EXPECT_LT(letterSizeLabel.top(), letterSizeBar.top());
    EXPECT_EQ(letterSizeLabel.left(), letterSizeBar.left());
    const std::vector<std::pair<const char*, QRect>> controls = {
        {"dealButton", placeOf("dealButton")}, {"clockLabel", placeOf("clockLabel")},
        {"backButton", placeOf("backButton")}, {"colorButton", placeOf("colorButton")},
        {"letter size", letterSizeLabel.united(letterSizeBar)}};
    const QRect deal = controls[0].second;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const auto& [name, place] = controls[i];
        EXPECT_FALSE(place.isEmpty()) << name;
        EXPECT_TRUE(rig.board().rect().contains(place)) << name;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(place.intersects(controls[j].second)) << name << ", " << controls[j].first;
        for (int slot = 0; slot < 20; ++slot)
            EXPECT_FALSE(place.intersects(rig.card(slot)->geometry())) << name << ", card " << slot;
        if (i > 0) {
            EXPECT_LT(deal.right(), place.left()) << name;
            EXPECT_EQ(deal.top(), place.top()) << name;
            EXPECT_GT(deal.width(), place.width()) << name;
        }
    }
    const QRect cards = rig.card(0)->geometry().united(rig.card(19)->geometry());
    EXPECT_TRUE(cards.contains(placeOf("winLabel"))) << "the cheer over the table";
}

// The switches under the top row, 「うごき」 beneath the deal button and
// 「よみあげ」 beside it, lie apart from every other control and every card:
// added around them, they move none of them.
TEST(BoardWindow, TheSwitchesLieBetweenTheTopRowAndTheCardsOverNothing)
{
    BoardRig rig(kKanji, 20);
    BoardWindow& board = rig.board();
    for (const char* name : {"motionSwitch", "readAloudSwitch"}) {
        const QRect place = control<QWidget>(&board, name)->geometry();
        EXPECT_TRUE(board.rect().contains(place)) << name;
        for (QWidget* other : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other->isVisible() && other->objectName() != name) {
                EXPECT_FALSE(place.intersects(other->geometry())) << name << ", " << qPrintable(other->objectName());
            }
        }
    }
    EXPECT_GT(control<QWidget>(&board, "motionSwitch")->geometry().top(),
              control<QWidget>(&board, "dealButton")->geometry().bottom());
}

// The two faces of a turn stay up while the pause runs, and the window goes
// on painting and taking events meanwhile.
TEST(BoardWindow, PausesWithBothFacesOnScreenAndTheWindowAlive)
{
    BoardRig rig(kAnimals, 8);
    BoardWindow& board = rig.board();
    rig.deal();
    const auto pairs = pairsOnBoard(board.board(), 8);
    const int first = pairs[0].first;
    const int second = pairs[1].first;
    // The cards turned face down by the deal, and then the second face of
    // the turn turned up.
    testing::waitForCardsToTurn();
    ASSERT_EQ(inkPixels(cardOnScreen(board, second)), 0);

    click(rig.card(first));
    click(rig.card(second));
    auto* pause = board.findChild<QTimer*>("pauseTimer");
    ASSERT_TRUE(pause->isActive());
    EXPECT_EQ(pause->interval(), 800);
    testing::waitForCardsToTurn();
    EXPECT_GT(inkPixels(cardOnScreen(board, second)), 50);

    // The clock ticks and the window moves while the pause runs.
    rig.clock.now += 2;
    QTest::qWait(300);
    EXPECT_TRUE(pause->isActive());
    board.move(60, 70);
    QCoreApplication::processEvents();
    EXPECT_EQ(board.pos(), QPoint(60, 70));
    EXPECT_EQ(rig.card(second)->text().toStdString(), board.board().face(second).text);

    // And the pause ends by itself.
    QTRY_VERIFY_WITH_TIMEOUT(!board.board().isPausing(), 2000);
    EXPECT_EQ(rig.card(second)->text(), "");
    EXPECT_EQ(control<QLabel>(&board, "clockLabel")->text(), "2");
}

// Clicks made while the board holds still wait their turn and then go, in
// order, to what is on the table: a pair that has just left takes none.
TEST(BoardWindow, ClicksDuringThePauseComeAfterItInOrderAndOnlyToCardsOnTheTable)
{
    BoardRig rig(kAnimals, 8);
    BoardWindow& board = rig.board();
    rig.deal();
    const auto pairs = pairsOnBoard(board.board(), 8);
    click(rig.card(pairs[0].first));
    click(rig.card(pairs[0].second));
    queueClick(board, pairs[0].first);   // leaves with its pair
    queueClick(board, pairs[1].first);   // these two do not match
    queueClick(board, pairs[2].first);
    queueClick(board, pairs[3].first);   // turned up last
    QCoreApplication::processEvents();
    EXPECT_EQ(board.board().pairsLeft(), 4);
    EXPECT_EQ(rig.card(pairs[1].first)->text(), "");

    rig.endPause();
    EXPECT_TRUE(board.board().isPausing());  // the second turn, shown in its turn
    rig.endPause();
    EXPECT_EQ(board.board().pairsLeft(), 3);
    EXPECT_EQ(board.board().firstPick(), pairs[3].first);
    EXPECT_EQ(rig.card(pairs[1].first)->text(), "");
    EXPECT_EQ(rig.card(pairs[2].first)->text(), "");
    EXPECT_NE(rig.card(pairs[3].first)->text(), "");
}

TEST(BoardWindow, ClockShowsTheWholeSecondsSinceTheDeal)
{
    BoardRig rig(kAnimals, 8);
    rig.deal();
    rig.clock.now += 12.9;
    rig.board().tick();
    EXPECT_EQ(control<QLabel>(&rig.board(), "clockLabel")->text(), "12");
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
    BoardRig rig(kAnimals, 8);
    EXPECT_EQ(cardColor(rig.card(0)), QColor(192, 192, 255));

    const QColor orange(250, 128, 16);
    rig.dialogs.colors = {orange};
    click(control(&rig.board(), "colorButton"));
    EXPECT_EQ(rig.settings.cardColor, orange);
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(rig.card(i)->backColor(), orange) << i;
    EXPECT_EQ(cardColor(rig.card(3)), orange);

    rig.dialogs.colors = {std::nullopt};  // the dialog cancelled
    click(control(&rig.board(), "colorButton"));
    EXPECT_EQ(rig.settings.cardColor, orange);
    EXPECT_EQ(cardColor(rig.card(3)), orange);

    // Black is a colour like any other; its faces' letters turn white.
    const QColor black(Qt::black);
    rig.dialogs.colors = {black};
    click(control(&rig.board(), "colorButton"));
    EXPECT_EQ(rig.settings.cardColor, black);
    EXPECT_EQ(cardColor(rig.card(3)), black);
    EXPECT_GT(lightPixels(rig.card(0)->grab(rig.card(0)->faceRect()).toImage()), 50);

    click(control(&rig.board(), "backButton"));
    rig.start();
    EXPECT_EQ(cardColor(rig.card(0)), black);
    EXPECT_EQ(rig.card(31)->backColor(), black);
}

TEST(BoardWindow, LetterSizeReachesHiddenCardsAndStaysWithItsBoard)
{
    BoardRig rig(kAnimals, 8);
    auto* bar = control<QScrollBar>(&rig.board(), "letterSizeBar");
    EXPECT_EQ(bar->minimum(), 7);
    EXPECT_GE(bar->maximum(), 48);
    EXPECT_EQ(bar->value(), 48);
    bar->setValue(20);
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(rig.card(i)->font().pointSize(), 20) << i;

    rig.chooseCount(16);
    rig.start();
    EXPECT_EQ(rig.card(15)->font().pointSize(), 20);

    click(control(&rig.board(), "backButton"));
    rig.start();
    EXPECT_EQ(rig.card(15)->font().pointSize(), 48);
}

// The bar ends at the largest letters every face keeps its words whole at:
// each step of it (an arrow of the bar clicked) changes the letters a child sees, and
// at its end they are as large as the cards let them be, whatever set,
// count or window size comes next.
TEST(BoardWindow, EveryStepOfTheLetterSizeBarChangesTheCards)
{
    if (QFontInfo(QFont()).pixelSize() <= 0)
        GTEST_SKIP() << "without fonts Qt tells no letter size";
    for (const auto& [set, count] : {std::pair{kAnimals, 8}, std::pair{kAnimals, 16}, std::pair{kKanji, 20}}) {
        SCOPED_TRACE(count);
        BoardRig rig(set, count);
        rig.board().show();
        auto* bar = control<QScrollBar>(&rig.board(), "letterSizeBar");
        ASSERT_LT(bar->maximum(), 100) << "these sets' words fill their cards";
        bar->setValue(bar->minimum());
        int pixels = rig.card(0)->captionFont().pixelSize();
        for (int step = bar->minimum() + 1; step <= bar->maximum(); ++step) {
            bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
            ASSERT_EQ(bar->value(), step);
            const int now = rig.card(0)->captionFont().pixelSize();
            EXPECT_GT(now, pixels) << step;
            pixels = now;
        }
        // A step further is none: the bar is at its end.
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(bar->value(), bar->maximum());
        EXPECT_EQ(rig.settings.lastBoardLook.letterPoints, 100);

        // A step back from the end is a step the child sees.
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        EXPECT_EQ(rig.settings.lastBoardLook.letterPoints, bar->maximum() - 1);
        EXPECT_LT(rig.card(0)->captionFont().pixelSize(), pixels);
    }
}

TEST(BoardWindow, BackClosesTheBoardAndTheNextStartPreparesAFreshOne)
{
    BoardRig rig(kAnimals, 8);
    QPointer<BoardWindow> first = &rig.board();
    rig.deal();
    click(control(first, "backButton"));
    EXPECT_EQ(rig.title.board(), nullptr);
    EXPECT_FALSE(first->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());

    rig.start();
    ASSERT_NE(rig.title.board(), nullptr);
    EXPECT_EQ(control(&rig.board(), "dealButton")->text(), "< どうぶつ > スタート");
    EXPECT_EQ(rig.card(0)->text().toStdString(), rig.settings.cards.items[0]);
    EXPECT_FALSE(clockTimer(rig.board())->isActive());
}

TEST(BoardWindow, ClosingByTheFrameIsTheSameAsBack)
{
    BoardRig rig(kAnimals, 8);
    rig.board().close();
    EXPECT_EQ(rig.title.board(), nullptr);
    rig.start();
    EXPECT_EQ(control(&rig.board(), "dealButton")->text(), "< どうぶつ > スタート");
}

// The title window stays usable beside the board; what the player does
// there meanwhile reaches the board only through the title window's start.
TEST(BoardWindow, ACountChosenMeanwhileIsNotDealtUntilStart)
{
    BoardRig rig(kKanji, 8);
    rig.chooseCount(20);
    rig.deal();
    EXPECT_EQ(rig.board().board().pairsLeft(), 4);
    for (int i = 8; i < kSetSize; ++i)
        EXPECT_FALSE(rig.card(i)->isVisible()) << i;
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);
    EXPECT_TRUE(winLabel(rig.board())->isVisible());
}

TEST(BoardWindow, ASmallerSetReadMeanwhileNeverDealsItsMarkerTitleOrEmptyItems)
{
    testing::TempDir dir;
    BoardRig rig(kKanji, 20);
    rig.loadCardSet(dir.writeCp932("small.txt", "あ,い,う,え,お,か,き,く,end,ちいさい,").string());
    rig.deal();
    std::vector<std::string> faces;
    for (int i = 0; i < 20; ++i)
        faces.push_back(rig.board().board().face(i).text);
    for (const std::string& face : faces) {
        EXPECT_NE(face, "end");
        EXPECT_NE(face, "ちいさい");
        EXPECT_NE(face, "");
    }
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 20))
        rig.turnPair(first, second);
    EXPECT_TRUE(winLabel(rig.board())->isVisible());
}

TEST(BoardWindow, ASmallerLayoutLeavesNoCardOfTheLargerOneOnTop)
{
    BoardRig rig(kKanji, 20);
    rig.deal();
    rig.chooseCount(8);
    rig.start();
    rig.deal();
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(rig.card(i)->isVisible(), i < 8) << i;
    // A click lands on the card under the pointer, not on one left over.
    const QPoint centre = rig.card(5)->geometry().center();
    EXPECT_EQ(rig.board().childAt(centre), rig.card(5));
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);
    EXPECT_TRUE(winLabel(rig.board())->isVisible());
}

TEST(BoardWindow, StartAgainKeepsTheOpenBoardAndItsCaption)
{
    BoardRig rig(kAnimals, 8);
    BoardWindow* board = &rig.board();
    rig.deal();
    rig.chooseCount(12);
    rig.start();
    EXPECT_EQ(rig.title.board(), board);
    EXPECT_EQ(control(board, "dealButton")->text(), "< どうぶつ > スタート");
    EXPECT_EQ(rig.card(11)->geometry(), QRect(532, 346, 156, 120));
}

// A board left behind the title window comes forward at スタート, showing
// the set it will deal: its cards face up in file order and its title on
// the deal button.
TEST(BoardWindow, StartBringsTheBoardForwardWithTheSetItWillDeal)
{
    BoardRig rig(kAnimals, 8);
    rig.title.show();
    rig.board().showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.board()));
    rig.deal();
    rig.title.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.title));
    rig.loadCardSet(NUMORIKA_DATA_DIR "/crdir/iro.txt");
    rig.start();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&rig.board()));
    EXPECT_EQ(control(&rig.board(), "dealButton")->text(), "< いろ > スタート");
    const std::vector<QString> colours{"あか", "red", "あお", "blue", "みどり", "green", "しろ", "white"};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(rig.card(i)->text(), colours[i]) << i;
    EXPECT_FALSE(clockTimer(rig.board())->isActive());
}

// A child's double click, or Space pressed twice, turns a card once: it
// stays the first card of the turn, and the next card is the second.
TEST(BoardWindow, ADoubleClickOrSpaceTwiceTurnsACardOnce)
{
    const std::vector<std::pair<const char*, std::function<void(CardButton*)>>> twice{
        // As the platform sends it: a click, then a press that is a double
        // click, and its release.
        {"double click", [](CardButton* card) {
             click(card);
             QTest::mouseDClick(card, Qt::LeftButton);
             QTest::mouseRelease(card, Qt::LeftButton);
         }},
        {"Space twice", [](CardButton* card) {
             card->setFocus();
             QTest::keyClick(card, Qt::Key_Space);
             QTest::keyClick(card, Qt::Key_Space);
         }},
    };
    for (const auto& [name, turnTwice] : twice) {
        SCOPED_TRACE(name);
        BoardRig rig(kAnimals, 8);
        rig.deal();
        const auto pairs = pairsOnBoard(rig.board().board(), 8);
        const int first = pairs[0].first;
        turnTwice(rig.card(first));
        EXPECT_EQ(rig.board().board().firstPick(), first);
        EXPECT_FALSE(rig.board().board().isPausing());
        click(rig.card(pairs[0].second));
        rig.endPause();
        EXPECT_FALSE(rig.card(first)->isVisible());
        EXPECT_EQ(rig.board().board().pairsLeft(), 3);
    }
}

}  // namespace
}  // namespace numorika
