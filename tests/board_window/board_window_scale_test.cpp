// The board at any size: everything on it grows by one factor, the same
// across and down, centred with even margins; at its designed size it is
// exactly as designed. F11 makes it full screen, Esc leaves that.
#include "board/board_layout.h"
#include "widgets/fonts.h"
#include "window_test_support.h"

#include <QApplication>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

namespace numorika {
namespace {

using testing::BoardRig;
using testing::kKanji;
using testing::click;
using testing::control;
using testing::pairsOnBoard;


struct ScaleRig : BoardRig {
    explicit ScaleRig(int count) : BoardRig(kKanji, count) {}

    // The board resized and its resize handled.
    void resize(QSize size)
    {
        board().resize(size);
        QCoreApplication::processEvents();
    }

    QWidget* named(const char* name) { return board().findChild<QWidget*>(name, Qt::FindDirectChildrenOnly); }
};

// The board's controls that are not cards, by name.
constexpr std::array kControls = {"dealButton",      "clockLabel",    "backButton", "colorButton",
                                  "letterSizeLabel", "letterSizeBar", "winLabel"};

// A control as the board lays it out at its designed size, and its font.
struct DesignedControl {
    const char* name;
    QRect place;
    qreal points;
};

// The controls measured on the board while it has its designed size: the
// tests below check how they grow from there.
std::vector<DesignedControl> designedControls(ScaleRig& rig)
{
    rig.resize({709, 479});
    std::vector<DesignedControl> controls;
    for (const char* name : kControls)
        controls.push_back({name, rig.named(name)->geometry(), rig.named(name)->font().pointSizeF()});
    return controls;
}

QRect tableRect(int count, int slot)
{
    const SlotGeometry place = *slotGeometry(count, slot);
    return QRect(place.left, place.top, place.width, place.height);
}

QRect scaled(const QRect& designed, int factor, QPoint margin)
{
    return QRect(designed.topLeft() * factor + margin, designed.size() * factor);
}

struct SizeCase {
    QSize window;
    QPoint margin;  // left and top; the right and bottom ones are the same
};

// Twice the designed size, then wider and taller than that: the board grows
// by the smaller factor, two, and the room left over is shared evenly.
TEST(BoardScale, EveryControlGrowsByOneFactorCentredWithEvenMargins)
{
    ScaleRig rig(20);
    rig.deal();
    const std::vector<DesignedControl> designed = designedControls(rig);
    for (const SizeCase& c : {SizeCase{{1418, 958}, {0, 0}}, SizeCase{{2000, 958}, {291, 0}},
                              SizeCase{{1418, 1200}, {0, 121}}}) {
        rig.resize(c.window);
        for (int i = 0; i < 20; ++i) {
            EXPECT_EQ(rig.card(i)->geometry(), scaled(tableRect(20, i), 2, c.margin)) << "card " << i;
            EXPECT_EQ(rig.card(i)->font().pointSizeF(), 2 * kCardPoints) << "card " << i;
        }
        for (const DesignedControl& control : designed) {
            EXPECT_EQ(rig.named(control.name)->geometry(), scaled(control.place, 2, c.margin)) << control.name;
            EXPECT_EQ(rig.named(control.name)->font().pointSizeF(), 2 * control.points) << control.name;
        }
        const QRect cards = rig.card(0)->geometry().united(rig.card(19)->geometry());
        EXPECT_EQ(cards.left() - 2 * 16, c.window.width() - cards.right() - 1 - 2 * (709 - 694))
            << "margins left and right";
    }
}

// At a size that is no whole multiple of the designed one, each edge of
// each control lies where the factor puts it, rounded to the nearest pixel.
TEST(BoardScale, AtAFractionalSizeEveryEdgeIsRoundedToItsPlace)
{
    ScaleRig rig(20);
    const std::vector<DesignedControl> designed = designedControls(rig);
    const QSize window(1063, 718);
    rig.resize(window);
    const qreal factor = std::min(window.width() / 709.0, window.height() / 479.0);
    const QPointF origin(window.width() - 709 * factor, window.height() - 479 * factor);
    const auto expectEdgesNear = [&](const QRect& designed, const QRect& placed, const std::string& what) {
        const QRectF ideal(origin / 2 + QPointF(designed.topLeft()) * factor, QSizeF(designed.size()) * factor);
        EXPECT_NEAR(placed.left(), ideal.left(), 0.5) << what;
        EXPECT_NEAR(placed.top(), ideal.top(), 0.5) << what;
        EXPECT_NEAR(placed.left() + placed.width(), ideal.right(), 0.5) << what;
        EXPECT_NEAR(placed.top() + placed.height(), ideal.bottom(), 0.5) << what;
    };
    for (int i = 0; i < 20; ++i)
        expectEdgesNear(tableRect(20, i), rig.card(i)->geometry(), "card " + std::to_string(i));
    for (const DesignedControl& control : designed)
        expectEdgesNear(control.place, rig.named(control.name)->geometry(), control.name);
}

// A layout laid out while the board is large lies at the large size too,
// and the letter size chosen grows with the board.
TEST(BoardScale, LayoutsAndLetterSizesChosenWhileLargeAreScaled)
{
    ScaleRig rig(8);
    rig.resize({1418, 958});
    auto* bar = control<QScrollBar>(&rig.board(), "letterSizeBar");
    bar->setValue(20);
    EXPECT_EQ(bar->minimum(), 7);
    // Where the letters stop growing, at the designed size as at twice it.
    EXPECT_GT(bar->maximum(), 20);
    EXPECT_LT(bar->maximum(), 100);
    EXPECT_EQ(rig.card(0)->font().pointSizeF(), 40);

    rig.chooseCount(12);
    rig.start();
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(rig.card(i)->geometry(), scaled(tableRect(12, i), 2, {})) << "card " << i;
    EXPECT_EQ(rig.card(11)->font().pointSizeF(), 40);

    rig.resize({709, 479});
    EXPECT_EQ(rig.card(11)->geometry(), tableRect(12, 11));
    EXPECT_EQ(rig.card(11)->font().pointSizeF(), 20);
}

// At its designed size the board is exactly as designed, before and after
// it has been large.
TEST(BoardScale, BackAtTheDesignedSizeTheBoardIsTheSameToThePixel)
{
    ScaleRig rig(12);
    rig.board().activateWindow();  // the clicked card shows the focus in both pictures
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.board()));
    rig.deal();
    const auto pairs = pairsOnBoard(rig.board().board(), 12);
    rig.turnPair(pairs[0].first, pairs[0].second);
    click(rig.card(pairs[1].first));
    testing::waitForCardsToTurn();
    const QImage before = rig.board().grab().toImage();
    ASSERT_EQ(before.size(), QSize(709, 479));

    rig.resize({1418, 958});
    EXPECT_NE(rig.board().grab().toImage().size(), before.size());
    rig.resize({709, 479});
    EXPECT_TRUE(rig.board().grab().toImage() == before);
}

TEST(BoardScale, OnlyTheBoardCanBeResizedAndNeverBelowItsDesignedSize)
{
    ScaleRig rig(8);
    EXPECT_EQ(rig.board().minimumSize(), QSize(709, 479));
    EXPECT_GT(rig.board().maximumWidth(), 10000);
    EXPECT_EQ(rig.title.minimumSize(), rig.title.maximumSize());
    rig.title.showHelp();
    EXPECT_EQ(rig.title.about()->minimumSize(), rig.title.about()->maximumSize());
}

// F11 from any control turns full screen on and off, Esc only off; a
// maximized board goes back to maximized. Full screen fills the screen.
TEST(BoardScale, F11TogglesFullScreenAndEscLeavesIt)
{
    ScaleRig rig(8);
    BoardWindow& board = rig.board();
    QTest::keyClick(rig.card(0), Qt::Key_F11);
    EXPECT_TRUE(board.isFullScreen());
    QCoreApplication::processEvents();
    const QSize screen = board.screen()->geometry().size();
    EXPECT_EQ(board.size(), screen);
    const qreal factor = std::min(screen.width() / 709.0, screen.height() / 479.0);
    EXPECT_NEAR(rig.card(0)->width(), 153 * factor, 1);

    QTest::keyClick(control(&board, "dealButton"), Qt::Key_Escape);
    EXPECT_FALSE(board.isFullScreen());
    QTest::keyClick(&board, Qt::Key_Escape);
    EXPECT_FALSE(board.isFullScreen()) << "Esc never turns it on";

    board.showMaximized();
    QTest::keyClick(rig.card(0), Qt::Key_F11);
    EXPECT_TRUE(board.isFullScreen());
    QTest::keyClick(rig.card(0), Qt::Key_F11);
    EXPECT_FALSE(board.isFullScreen());
    EXPECT_TRUE(board.isMaximized());
}

}  // namespace
}  // namespace numorika
