// What screen readers are told of the windows, asked through Qt's
// accessibility interfaces, and the events they follow. Qt raises those
// events only while a screen reader may listen, so these tests run on a real
// X server with the AT-SPI bus (tests/accessibility/with_atspi.sh).
#include "cards/proposed_readings.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/full_width.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

namespace numorika {
namespace {

using testing::BoardRig;
using testing::GameRig;
using testing::kKanji;
using testing::click;
using testing::control;
using testing::pairsOnBoard;


// Qt turns accessibility on once the AT-SPI bus has answered.
bool accessibilityActive()
{
    QElapsedTimer waited;
    waited.start();
    while (!QAccessible::isActive() && waited.elapsed() < 10000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return QAccessible::isActive();
}

// Records the events raised for screen readers while it lives.
class EventRecorder {
public:
    EventRecorder()
    {
        recording_ = this;
        previous_ = QAccessible::installUpdateHandler(&EventRecorder::record);
    }
    ~EventRecorder()
    {
        QAccessible::installUpdateHandler(previous_);
        recording_ = nullptr;
    }

    int count(const QObject* object, QAccessible::Event type) const
    {
        int found = 0;
        for (const auto& [what, kind] : events_)
            found += what == object && kind == type;
        return found;
    }
    void clear()
    {
        events_.clear();
        announced_.clear();
    }
    // What the windows' announcers said, in order: the name each had as it
    // was shown.
    const std::vector<QString>& announced() const { return announced_; }

private:
    static void record(QAccessibleEvent* event)
    {
        recording_->events_.emplace_back(event->object(), event->type());
        if (event->type() == QAccessible::ObjectShow && event->object() &&
            event->object()->objectName() == "announcer")
            recording_->announced_.push_back(QAccessible::queryAccessibleInterface(event->object())->text(QAccessible::Name));
    }

    static inline EventRecorder* recording_ = nullptr;
    QAccessible::UpdateHandler previous_;
    std::vector<std::pair<const QObject*, QAccessible::Event>> events_;
    std::vector<QString> announced_;
};

QAccessibleInterface* accessibleOf(QObject* object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QString nameOf(QObject* object)
{
    return accessibleOf(object)->text(QAccessible::Name);
}

// A card's place as a screen reader's voice reads it: "3まいめ".
QString spokenPlace(int slot)
{
    return QString::number(slot + 1) + "まいめ";
}

// A card as a screen reader is told of it: its place, and its text with
// the kanji as the dictionary reads them (a screen reader's voice reads no
// kanji).
QString toldName(int slot, const std::string& text)
{
    return spokenPlace(slot) + "　" + QString::fromStdString(asRead(withProposedReadings(text, japaneseWords())));
}

class Accessibility : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(accessibilityActive()) << "no AT-SPI bus answered"; }
};

TEST_F(Accessibility, CountButtonsAreRadioButtonsThatChooseTheCountWhenChecked)
{
    GameRig rig;
    EventRecorder events;
    rig.chooseCount(12);
    for (int count : kCardCounts) {
        QAccessibleInterface* button = accessibleOf(control(&rig.title, QString("countButton%1").arg(count)));
        EXPECT_EQ(button->role(), QAccessible::RadioButton) << count;
        EXPECT_TRUE(button->state().checkable) << count;
        EXPECT_EQ(button->state().checked, count == 12) << count;
    }
    EXPECT_EQ(events.count(control(&rig.title, "countButton12"), QAccessible::StateChanged), 1);
    EXPECT_EQ(events.count(control(&rig.title, "countButton8"), QAccessible::StateChanged), 1);

    // A screen reader checks a radio button by its action, with no click.
    QAccessibleInterface* sixteen = accessibleOf(control(&rig.title, "countButton16"));
    ASSERT_TRUE(sixteen->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    sixteen->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_TRUE(sixteen->state().checked);
    EXPECT_EQ(rig.settings.cardCount, 16);
}

// Every control a player can reach has a name to be read by: its caption,
// or words of the game for those that have none.
TEST_F(Accessibility, EveryControlHasAName)
{
    BoardRig rig(kKanji, 8);
    for (QWidget* window : {static_cast<QWidget*>(&rig.title), static_cast<QWidget*>(&rig.board())})
        for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isVisible()) {
                EXPECT_FALSE(nameOf(child).isEmpty()) << child->objectName().toStdString();
            }
        }
    EXPECT_EQ(nameOf(control<QScrollBar>(&rig.board(), "letterSizeBar")), "じのおおきさ");
}

// A card says where it lies and what it shows: the set's item before the
// deal, うら face down, its face when turned; every change is told.
TEST_F(Accessibility, CardsTellTheirPlaceAndFaceAndEveryChange)
{
    BoardRig rig(kKanji, 20);
    EXPECT_EQ(nameOf(rig.card(0)), toldName(0, rig.settings.cards.items[0]));
    EXPECT_EQ(accessibleOf(rig.card(0))->role(), QAccessible::Button);
    EventRecorder events;
    rig.deal();
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(events.count(rig.card(i), QAccessible::NameChanged), 1) << i;
    EXPECT_EQ(nameOf(rig.card(0)), "1まいめ　うら");
    EXPECT_EQ(nameOf(rig.card(19)), "20まいめ　うら");

    const auto pairs = pairsOnBoard(rig.board().board(), 20);
    const int first = pairs[0].first;
    const int other = pairs[1].first;
    events.clear();
    click(rig.card(first));
    EXPECT_EQ(nameOf(rig.card(first)), toldName(first, rig.board().board().face(first).text));
    EXPECT_GE(events.count(rig.card(first), QAccessible::NameChanged), 1);
    EXPECT_EQ(events.count(rig.card(other), QAccessible::NameChanged), 0) << "only a change is told";

    click(rig.card(other));
    events.clear();
    rig.endPause();  // no pair: both face down again
    EXPECT_EQ(nameOf(rig.card(first)), spokenPlace(first) + "　うら");
    EXPECT_GE(events.count(rig.card(first), QAccessible::NameChanged), 1);

    events.clear();
    rig.turnPair(pairs[0].first, pairs[0].second);
    for (int taken : {pairs[0].first, pairs[0].second}) {
        EXPECT_TRUE(accessibleOf(rig.card(taken))->state().invisible) << taken;
        EXPECT_EQ(events.count(rig.card(taken), QAccessible::ObjectHide), 1) << taken;
        EXPECT_FALSE(rig.card(taken)->focusPolicy() & Qt::TabFocus) << taken;
    }
}

// What a reader lists of the board: its controls and the cards still on the
// table, in order; taken cards and the hidden cheer are no part of it.
TEST_F(Accessibility, TakenCardsLeaveTheBoardsTree)
{
    BoardRig rig(kKanji, 8);
    rig.deal();
    const auto listed = [&] {
        std::vector<QObject*> children;
        QAccessibleInterface* board = accessibleOf(&rig.board());
        for (int i = 0; i < board->childCount(); ++i) {
            children.push_back(board->child(i)->object());
            EXPECT_EQ(board->indexOfChild(board->child(i)), i);
        }
        return children;
    };
    // The announcer's labels show once there is news to tell.
    const auto withoutAnnouncer = [](std::vector<QObject*> children) {
        std::erase_if(children, [](const QObject* child) { return child->objectName() == "newsBar"; });
        return children;
    };
    const std::vector<QObject*> before = withoutAnnouncer(listed());
    EXPECT_EQ(std::count(before.begin(), before.end(), control<QLabel>(&rig.board(), "winLabel")), 0);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(std::count(before.begin(), before.end(), rig.card(i)), 1) << i;

    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    rig.turnPair(pairs[0].first, pairs[0].second);
    const std::vector<QObject*> after = withoutAnnouncer(listed());
    EXPECT_EQ(after.size(), before.size() - 2);
    for (int taken : {pairs[0].first, pairs[0].second})
        EXPECT_EQ(std::count(after.begin(), after.end(), rig.card(taken)), 0) << taken;
}

TEST_F(Accessibility, TheClockIsReadAsItsSeconds)
{
    BoardRig rig(kKanji, 8, testing::kReadAloudOff);
    QLabel* clock = control<QLabel>(&rig.board(), "clockLabel");
    QAccessibleInterface* accessible = accessibleOf(clock);
    EXPECT_EQ(accessible->text(QAccessible::Name), "とけい　0びょう");
    ASSERT_NE(accessible->valueInterface(), nullptr);
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 0);

    rig.deal();
    EventRecorder events;
    rig.clock.now += 12.2;
    rig.board().tick();
    rig.clock.now += 0.2;
    rig.board().tick();  // the same second: nothing new to tell
    EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 12);
    EXPECT_EQ(accessible->text(QAccessible::Value), "12");
    EXPECT_EQ(accessible->text(QAccessible::Name), "とけい　12びょう") << "what flat review reads";
    EXPECT_EQ(events.count(clock, QAccessible::ValueChanged), 1);

    // On demand: T says the seconds.
    QTest::keyClick(&rig.board(), Qt::Key_T);
    EXPECT_EQ(events.announced(), std::vector<QString>{"12びょう"});
}

TEST_F(Accessibility, TheCheerIsAnAlertThatAppearsWithTheWin)
{
    BoardRig rig(kKanji, 8);
    QLabel* cheer = control<QLabel>(&rig.board(), "winLabel");
    EXPECT_EQ(accessibleOf(cheer)->role(), QAccessible::AlertMessage);
    EXPECT_EQ(nameOf(cheer), "やったね！");
    EXPECT_TRUE(accessibleOf(cheer)->state().invisible);
    rig.deal();
    EventRecorder events;
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);
    EXPECT_FALSE(accessibleOf(cheer)->state().invisible);
    EXPECT_EQ(events.count(cheer, QAccessible::ObjectShow), 1);
}

// What a listener hears that no focus change tells, said as Orca speaks it:
// a notification shown with the news as its name. The names are read well
// by espeak-ng: kana, ASCII digits, no < >. The game's own voice is off: the
// screen reader tells the faces, and the result after the win.
TEST_F(Accessibility, TheSetReadEachTurnedCardPairsMissesAndTheWinAreAnnounced)
{
    EventRecorder events;
    GameRig rig(MissingForSpeech::Nothing, testing::kReadAloudOff);
    rig.title.show();  // news is told by the windows on screen
    rig.loadCardSet(kKanji);
    rig.start();
    QObject* announcer = rig.title.findChild<QObject*>("announcer");
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(accessibleOf(announcer)->role(), QAccessible::Notification);
    // Orca says no role's name before a notification in a status bar.
    EXPECT_EQ(accessibleOf(announcer)->parent()->role(), QAccessible::StatusBar);
    EXPECT_EQ(events.announced(), std::vector<QString>{"かんじ の カードに したよ"});
    EXPECT_EQ(control<QLabel>(&rig.title, "setTitleLabel")->text(), "かんじ");

    rig.deal();
    events.clear();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    const auto card = [&](int slot) {
        return toldName(slot, rig.board().board().face(slot).text);
    };
    std::vector<QString> heard{card(pairs[0].first), card(pairs[1].first) + "。ざんねん"};
    rig.turnPair(pairs[0].first, pairs[1].first);
    for (const auto& [first, second] : pairs) {
        heard.push_back(card(first));
        heard.push_back(card(second) + "。そろった！");
        if (first == pairs.back().first) {
            rig.clock.now += 42.5;
            heard.push_back("やったね！　42びょう");
            // The result after the cheer, every number in ASCII digits.
            heard.push_back("じかん　42びょう　かいすう　5かい（はずれ　1かい）　はじめての きろく！");
        }
        rig.turnPair(first, second);
    }
    EXPECT_EQ(events.announced(), heard);
}

// Orca, when it is behind, comes to a news after later ones were said: it
// reads the name its label has by then, and skips a label's showing when a
// later showing of that label waits. So each news of a moment (a pair, then
// the win 0.4 s later; a miss, then whose turn it is) stays on a label of
// its own, with its own text, while the next ones are said.
TEST_F(Accessibility, EachNewsKeepsItsOwnLabelWhileTheNextAreSaid)
{
    QWidget window;
    window.show();
    Announcer announcer(window);
    EventRecorder events;
    const std::vector<QString> news{"1まいめ　いぬ", "5まいめ　いぬ。そろった！", "やったね！　9びょう"};
    for (const QString& text : news)
        announcer.announce(text);
    EXPECT_EQ(events.announced(), news);
    QStringList stillShown;
    for (QLabel* label : window.findChildren<QLabel*>("announcer"))
        if (label->isVisible())
            stillShown << nameOf(label);
    for (const QString& text : news)
        EXPECT_TRUE(stillShown.contains(text)) << text.toStdString() << " was lost to a later news";
}

// In a game of two, a miss passes the turn and the listener hears whose it
// is now; a pair keeps it and says nothing of the turn. Cards turned while
// the board paused are told after it. The game's own voice is off.
TEST_F(Accessibility, TheChangeOfTurnIsAnnounced)
{
    EventRecorder events;
    GameRig rig(MissingForSpeech::Nothing, testing::kReadAloudOff);
    rig.settings.players = 2;
    rig.settings.playerNames[1] = "はなこ";
    rig.title.show();
    rig.startBoard(kKanji, 8);
    rig.deal();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    const auto card = [&](int slot) {
        return toldName(slot, rig.board().board().face(slot).text);
    };

    events.clear();
    rig.turnPair(pairs[0].first, pairs[0].second);
    rig.turnPair(pairs[1].first, pairs[2].first);
    EXPECT_EQ(events.announced(), (std::vector<QString>{card(pairs[0].first), card(pairs[0].second) + "。そろった！",
                                                        card(pairs[1].first), card(pairs[2].first) + "。ざんねん",
                                                        "つぎは　はなこ"}));

    events.clear();
    click(rig.card(pairs[1].first));
    click(rig.card(pairs[3].first));
    click(rig.card(pairs[1].second));  // while the board pauses
    rig.endPause();
    EXPECT_EQ(events.announced().back(), "つぎは　いぬさん　" + card(pairs[1].second));
}

// While the game's own voice reads the cards aloud, it says every face and
// every news in turn, and the screen reader is told none of them, so that
// each is heard once; with the voice turned off, the screen reader is told
// the faces and news again.
TEST_F(Accessibility, WithTheGamesVoiceTheFacesAndNewsAreHeardOnce)
{
    GameRig rig;
    rig.title.show();
    rig.startBoard(kKanji, 8);
    rig.deal();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    EventRecorder events;
    rig.turnPair(pairs[0].first, pairs[1].first);
    rig.turnPair(pairs[0].first, pairs[0].second);
    EXPECT_TRUE(events.announced().empty());
    const auto face = [&](int slot) { return rig.board().board().face(slot).text; };
    EXPECT_EQ(rig.words.said, (std::vector<std::string>{face(pairs[0].first), face(pairs[1].first), "ざんねん",
                                                         face(pairs[0].first), face(pairs[0].second), "そろった！"}));

    events.clear();
    QTest::keyClick(control<QCheckBox>(&rig.board(), "readAloudSwitch"), Qt::Key_Space);
    rig.turnPair(pairs[1].first, pairs[1].second);
    const auto card = [&](int slot) {
        return toldName(slot, rig.board().board().face(slot).text);
    };
    EXPECT_EQ(events.announced(),
              (std::vector<QString>{card(pairs[1].first), card(pairs[1].second) + "。そろった！"}));
    EXPECT_EQ(rig.words.said.size(), 6u);
}

// Names a screen reader's Japanese voice reads well.
TEST_F(Accessibility, NamesAreInKanaAndDigitsTheVoiceReads)
{
    BoardRig rig(kKanji, 8);
    EXPECT_EQ(nameOf(control(&rig.title, "countButton10")), "10まい");
    EXPECT_EQ(control(&rig.title, "countButton10")->text(), "１０まい");
    EXPECT_EQ(nameOf(control(&rig.board(), "colorButton")), "カードのいろ");
    EXPECT_EQ(control(&rig.board(), "colorButton")->text(), "カードの色");
    EXPECT_EQ(nameOf(control(&rig.board(), "dealButton")), "かんじ　スタート");
    EXPECT_EQ(control(&rig.board(), "dealButton")->text(), "< かんじ > スタート");
}

}  // namespace
}  // namespace numorika
