// The game played from the keyboard alone: on the board the arrow keys
// among the cards on the table, Space and Enter to turn one, Tab taking the
// cards as one stop, and the frame that shows the keyboard's card.
#include "board/board_layout.h"
#include "window_test_support.h"

#include <QApplication>
#include <QKeyEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace numorika {
namespace {

using testing::BoardRig;
using testing::kKanji;
using testing::click;
using testing::control;
using testing::pairsOnBoard;


// A board of count cards, its window active and so taking the keys.
struct KeyboardRig : BoardRig {
    explicit KeyboardRig(int count) : BoardRig(kKanji, count)
    {
        board().activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&board()));
    }

    QWidget* focus() { return board().focusWidget(); }
    int focusedSlot()
    {
        for (int i = 0; i < kSetSize; ++i)
            if (focus() == card(i))
                return i;
        return -1;
    }
    // A key pressed where the focus is, as the keyboard sends it.
    void press(Qt::Key key) { QTest::keyClick(focus(), key); }
    void pressDeal()
    {
        control(&board(), "dealButton")->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
    }
    // Arrow keys to slot: down its column while that goes nearer, then along
    // the reading order.
    void moveTo(int slot)
    {
        const int columns = *layoutColumns(board().board().count());
        for (int presses = 0; focusedSlot() != slot; ++presses) {
            ASSERT_LT(presses, 2 * kSetSize) << "slot " << slot << " not reached";
            const int from = focusedSlot();
            if (slot / columns > from / columns) {
                press(Qt::Key_Down);
                if (focusedSlot() != from)
                    continue;
            }
            press(slot > from ? Qt::Key_Right : Qt::Key_Left);
        }
    }
};

// What the player sees at a card's top left corner: black where the
// keyboard's frame lies, the card's light edge otherwise.
QColor cornerOf(CardButton* card)
{
    return card->grab().toImage().pixelColor(1, 1);
}

// The slots of a game of count cards but the two given.
std::vector<int> slotsBut(int count, std::pair<int, int> taken)
{
    std::vector<int> cards;
    for (int i = 0; i < count; ++i)
        if (i != taken.first && i != taken.second)
            cards.push_back(i);
    return cards;
}

struct KeyCase {
    const char* name;
    int count;
    Qt::Key firstTurn;
    Qt::Key secondTurn;
    friend void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }
};

class KeyboardGame : public ::testing::TestWithParam<KeyCase> {};

TEST_P(KeyboardGame, DealtAndWonWithoutAMouse)
{
    const KeyCase& c = GetParam();
    KeyboardRig rig(c.count);
    rig.pressDeal();
    EXPECT_TRUE(rig.board().board().clockRunning());
    EXPECT_EQ(rig.focusedSlot(), 0) << "the deal hands the keyboard to the first card";
    EXPECT_EQ(cornerOf(rig.card(0)), QColor(Qt::black));
    EXPECT_TRUE(testing::showsKeyboardFrame(rig.card(0)));

    const auto pairs = pairsOnBoard(rig.board().board(), c.count);
    for (const auto& [first, second] : pairs) {
        rig.moveTo(first);
        rig.press(c.firstTurn);
        EXPECT_EQ(rig.card(first)->text().toStdString(), rig.board().board().face(first).text);
        rig.moveTo(second);
        rig.press(c.secondTurn);
        EXPECT_TRUE(rig.board().board().isPausing());
        rig.endPause();
        EXPECT_FALSE(rig.card(first)->isVisible());
        EXPECT_EQ(rig.focusedSlot(), second) << "the keyboard stays where its card left";
    }
    EXPECT_TRUE(control<QLabel>(&rig.board(), "winLabel")->isVisible());
    rig.press(c.secondTurn);
    EXPECT_EQ(rig.focus(), control(&rig.board(), "dealButton")) << "after the last card, what follows the cards";
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyboardGame,
                         ::testing::Values(KeyCase{"EightCardsBySpace", 8, Qt::Key_Space, Qt::Key_Space},
                                           KeyCase{"TwentyCardsByEnter", 20, Qt::Key_Return, Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

// The keys go over the cards taken and stop at the table's ends.
TEST(BoardKeys, ArrowsGoOverTakenCardsAndNeverLeaveTheCards)
{
    KeyboardRig rig(12);
    rig.pressDeal();
    const auto taken = pairsOnBoard(rig.board().board(), 12)[0];
    rig.moveTo(taken.first);
    rig.press(Qt::Key_Space);
    rig.moveTo(taken.second);
    rig.press(Qt::Key_Space);
    rig.endPause();
    const std::vector<int> left = slotsBut(12, taken);

    rig.moveTo(left.front());
    std::vector<int> alongTheRows{rig.focusedSlot()};
    for (std::size_t i = 1; i < left.size(); ++i) {
        rig.press(Qt::Key_Right);
        alongTheRows.push_back(rig.focusedSlot());
    }
    EXPECT_EQ(alongTheRows, left);
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Down}) {
        rig.press(key);
        EXPECT_EQ(rig.focusedSlot(), left.back()) << "nothing past the last card";
    }

    rig.moveTo(left.front());
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Up}) {
        rig.press(key);
        EXPECT_EQ(rig.focusedSlot(), left.front()) << "nothing before the first card";
    }
    std::vector<int> downTheColumn{left.front()};
    for (int i = 0; i < 3; ++i) {
        rig.press(Qt::Key_Down);
        if (rig.focusedSlot() != downTheColumn.back())
            downTheColumn.push_back(rig.focusedSlot());
    }
    std::vector<int> column;
    for (int slot : left)
        if (slot % 4 == left.front() % 4)
            column.push_back(slot);
    EXPECT_EQ(downTheColumn, column);
}

// Tab: deal button, back, colour, letter size, the switches, one card, and
// round again. Coming back, it lands on the card the arrows or a click left
// it at.
TEST(BoardKeys, TabTakesTheCardsAsOneStop)
{
    KeyboardRig rig(8);
    rig.pressDeal();
    rig.moveTo(6);
    std::vector<QString> stops;
    for (int i = 0; i < 8; ++i) {
        rig.press(Qt::Key_Tab);
        stops.push_back(rig.focus()->objectName());
    }
    EXPECT_EQ(stops, (std::vector<QString>{"dealButton", "backButton", "colorButton", "letterSizeBar",
                                           "readAloudSwitch", "motionSwitch", "card6", "dealButton"}));
    rig.press(Qt::Key_Backtab);
    EXPECT_EQ(rig.focusedSlot(), 6);

    click(rig.card(3));  // a card clicked becomes the stop too
    rig.press(Qt::Key_Tab);
    rig.press(Qt::Key_Backtab);
    EXPECT_EQ(rig.focusedSlot(), 3);
}

// The card the keyboard was at leaves with its pair: the keyboard stays at
// its place, drawn as the keyboard's frame alone, so that a screen reader
// says the pair's news whole. Space or Enter there takes it on to the next
// card on the table, round to the first after the last; an arrow or Tab
// moves from the place as from a card, and the place goes with the
// keyboard. Another window brought forward meanwhile leaves it there.
TEST(BoardKeys, TheKeyboardStaysWhereItsCardLeftTillItIsMovedOn)
{
    KeyboardRig rig(8);
    rig.pressDeal();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    const auto lastSlotsPair = *std::find_if(pairs.begin(), pairs.end(), [](auto p) { return p.second == 7; });
    const auto otherPair = pairs[0] == lastSlotsPair ? pairs[1] : pairs[0];
    const QColor face = rig.card(otherPair.first)->grab().toImage().pixelColor(rig.card(0)->rect().center());

    rig.moveTo(otherPair.second);
    rig.press(Qt::Key_Space);
    rig.moveTo(otherPair.first);
    rig.press(Qt::Key_Space);
    rig.endPause();
    CardButton* place = rig.card(otherPair.first);
    EXPECT_EQ(rig.focusedSlot(), otherPair.first);
    EXPECT_TRUE(place->isVisible());
    EXPECT_FALSE(rig.card(otherPair.second)->isVisible()) << "only the keyboard's place stays";
    EXPECT_TRUE(testing::showsKeyboardFrame(place));
    EXPECT_NE(place->grab().toImage().pixelColor(place->rect().center()), face) << "no card drawn there";
    QFocusEvent away(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(place, &away);
    EXPECT_TRUE(place->isVisible()) << "another window brought forward leaves the place";

    rig.press(Qt::Key_Space);
    const std::vector<int> left = slotsBut(8, otherPair);
    EXPECT_EQ(rig.focusedSlot(), *std::upper_bound(left.begin(), left.end(), otherPair.first));
    EXPECT_FALSE(place->isVisible()) << "the place goes with the keyboard";
    EXPECT_EQ(rig.board().board().firstPick(), std::nullopt) << "Space at the place turns nothing";

    rig.moveTo(lastSlotsPair.first);
    rig.press(Qt::Key_Space);
    rig.moveTo(7);
    rig.press(Qt::Key_Space);
    rig.endPause();
    rig.press(Qt::Key_Return);
    const int firstLeft =
        *std::find_if(left.begin(), left.end(), [&](int s) { return s != lastSlotsPair.first && s != 7; });
    EXPECT_EQ(rig.focusedSlot(), firstLeft);
    rig.press(Qt::Key_Tab);
    rig.press(Qt::Key_Backtab);
    EXPECT_EQ(rig.focusedSlot(), firstLeft);

}

// An arrow or Tab from the place of a card that left takes the keyboard on
// to the next card (Tab: the cards' one stop has moved on to it), and the
// place goes with the keyboard.
TEST(BoardKeys, AnArrowOrTabFromAPlaceLetsItGo)
{
    for (const Qt::Key leaving : {Qt::Key_Right, Qt::Key_Tab}) {
        KeyboardRig rig(8);
        rig.pressDeal();
        const auto pairs = pairsOnBoard(rig.board().board(), 8);
        // Turned high slot first, so that a card lies after the place.
        const auto [high, low] = *std::find_if(pairs.begin(), pairs.end(), [](auto p) { return p.first < 6; });
        rig.moveTo(std::max(high, low));
        rig.press(Qt::Key_Space);
        rig.moveTo(std::min(high, low));
        rig.press(Qt::Key_Space);
        rig.endPause();
        ASSERT_EQ(rig.focusedSlot(), std::min(high, low)) << leaving;

        rig.press(leaving);
        EXPECT_FALSE(rig.card(std::min(high, low))->isVisible()) << leaving;
        ASSERT_GE(rig.focusedSlot(), 0) << leaving;
        EXPECT_TRUE(rig.board().board().slot(rig.focusedSlot()).visible) << leaving;
    }
}

// Keys pressed during the pause after a turn wait for it, as clicks do.
TEST(BoardKeys, KeysDuringThePauseTurnTheirCardAfterIt)
{
    KeyboardRig rig(8);
    rig.pressDeal();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    rig.moveTo(pairs[0].first);
    rig.press(Qt::Key_Space);
    rig.moveTo(pairs[1].first);
    rig.press(Qt::Key_Return);  // no pair: both turn back after the pause
    ASSERT_TRUE(rig.board().board().isPausing());
    rig.moveTo(pairs[2].first);
    rig.press(Qt::Key_Return);
    EXPECT_EQ(rig.card(pairs[2].first)->text(), "");
    rig.endPause();
    EXPECT_EQ(rig.board().board().firstPick(), pairs[2].first);
    EXPECT_NE(rig.card(pairs[2].first)->text(), "");
    EXPECT_EQ(rig.card(pairs[0].first)->text(), "");
}

// A key held down repeats: the repeats turn nothing, whether Enter or Space.
TEST(BoardKeys, AHeldKeyTurnsItsCardOnce)
{
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Space}) {
        KeyboardRig rig(8);
        rig.pressDeal();
        rig.moveTo(3);
        const auto send = [&](QEvent::Type type, bool repeated) {
            QKeyEvent event(type, key, Qt::NoModifier, QString(), repeated);
            QApplication::sendEvent(rig.focus(), &event);
        };
        send(QEvent::KeyPress, false);
        for (int repeat = 0; repeat < 3; ++repeat) {
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        send(QEvent::KeyRelease, false);
        EXPECT_EQ(rig.board().board().firstPick(), 3) << key;
        EXPECT_FALSE(rig.board().board().isPausing()) << key;
        EXPECT_NE(rig.card(3)->text(), "") << key;
        EXPECT_EQ(rig.sound.played.size(), 1u) << key;
    }
}

// The frame shows only while the keyboard is in use: a mouse player's board
// looks as it always has.
TEST(BoardKeys, TheFrameShowsOnceTheKeyboardIsUsedAndGoesWithAClick)
{
    KeyboardRig rig(8);
    rig.deal();
    click(rig.card(2));
    ASSERT_EQ(rig.focusedSlot(), 2);
    const QColor edge = cornerOf(rig.card(3));
    EXPECT_NE(edge, QColor(Qt::black));
    EXPECT_EQ(cornerOf(rig.card(2)), edge);

    rig.press(Qt::Key_Right);
    EXPECT_EQ(cornerOf(rig.card(3)), QColor(Qt::black));
    EXPECT_EQ(cornerOf(rig.card(2)), edge) << "only the focused card shows it";

    click(rig.card(4));
    EXPECT_EQ(cornerOf(rig.card(4)), edge);
    rig.deal();  // by the mouse: the focus stays where the click put it
    EXPECT_EQ(rig.focus(), control(&rig.board(), "dealButton"));
}

}  // namespace
}  // namespace numorika
