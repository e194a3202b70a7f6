// The title window: count options, chosen by a click or the arrow keys,
// reading card sets through the file dialog, the start checks, help and the
// end of the game.
#include "cards/card_set_reader.h"
#include "sample_sets.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QApplication>
#include <QTimer>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using testing::GameRig;
using testing::cardItems;
using testing::click;
using testing::control;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

QAbstractButton* countButton(const TitleWindow& title, int count)
{
    return control(&title, QString("countButton%1").arg(count));
}

std::vector<bool> enabledCounts(const TitleWindow& title)
{
    std::vector<bool> enabled;
    for (int count : kCardCounts)
        enabled.push_back(countButton(title, count)->isEnabled());
    return enabled;
}

int checkedCount(const TitleWindow& title)
{
    for (int count : kCardCounts)
        if (countButton(title, count)->isChecked())
            return count;
    return 0;
}

TEST(TitleWindow, StartsWithEightCardsEveryCountAndNoCardSet)
{
    GameRig rig;
    EXPECT_EQ(rig.title.windowTitle(), "ヌモリカ");
    // Grown below its first controls for the players.
    EXPECT_EQ(rig.title.size(), QSize(466, 444));
    EXPECT_EQ(rig.title.pos(), QPoint(177, 100));
    EXPECT_EQ(checkedCount(rig.title), 8);
    EXPECT_EQ(rig.settings.cardCount, 8);
    EXPECT_THAT(enabledCounts(rig.title), ElementsAre(true, true, true, true, true));

    rig.start();
    EXPECT_THAT(rig.dialogs.messages, ElementsAre("しゅるいをえらんでください。"));
    EXPECT_EQ(rig.title.board(), nullptr);
}

TEST(TitleWindow, EachCountButtonSetsTheCardCountAndStaysPressedAlone)
{
    GameRig rig;
    for (int count : {12, 20, 10, 16, 8}) {
        rig.chooseCount(count);
        EXPECT_EQ(rig.settings.cardCount, count);
        EXPECT_EQ(checkedCount(rig.title), count);
    }
}

struct ReadCase {
    const char* name;
    int cardItems;
    std::vector<bool> enabled;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }
};

class TitleWindowReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TitleWindowReads, EnablesTheCountsTheSetCanFill)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("set.txt", cardItems(GetParam().cardItems, "、") + "end、どうぶつ、"));
    EXPECT_THAT(rig.dialogs.messages, IsEmpty());
    EXPECT_EQ(enabledCounts(rig.title), GetParam().enabled);
    EXPECT_EQ(rig.settings.cards.title, "どうぶつ");
    EXPECT_EQ(rig.settings.cards.items[0], "c0");
}

INSTANTIATE_TEST_SUITE_P(
    Sets, TitleWindowReads,
    ::testing::Values(ReadCase{"Eight", 8, {true, false, false, false, false}},
                      ReadCase{"Ten", 10, {true, true, false, false, false}},
                      ReadCase{"Sixteen", 16, {true, true, true, true, false}},
                      ReadCase{"Thirty", 30, {true, true, true, true, true}}),
    [](const auto& info) { return std::string(info.param.name); });

struct GreyCountCase {
    int chosen;
    int setCards;
    int chosenAfter;  // the largest count the set fills, or the one chosen
};

class TitleWindowGreyCount : public ::testing::TestWithParam<GreyCountCase> {};

// A chosen count that the set just read cannot fill gives way to the largest
// count the set fills, and スタート then plays it.
TEST_P(TitleWindowGreyCount, GivesWayToTheLargestCountTheSetFills)
{
    const GreyCountCase c = GetParam();
    testing::TempDir dir;
    GameRig rig;
    rig.chooseCount(c.chosen);
    rig.loadCardSet(dir.writeCp932("set.txt", cardItems(c.setCards, "、") + "end、t、"));

    EXPECT_EQ(checkedCount(rig.title), c.chosenAfter);
    EXPECT_EQ(rig.settings.cardCount, c.chosenAfter);
    EXPECT_TRUE(countButton(rig.title, c.chosenAfter)->isEnabled());
    rig.start();
    EXPECT_THAT(rig.dialogs.messages, IsEmpty());
    ASSERT_NE(rig.title.board(), nullptr);
    EXPECT_EQ(rig.board().board().count(), c.chosenAfter);
}

INSTANTIATE_TEST_SUITE_P(Counts, TitleWindowGreyCount,
                         ::testing::Values(GreyCountCase{20, 10, 10}, GreyCountCase{20, 16, 16},
                                           GreyCountCase{16, 12, 12}, GreyCountCase{12, 8, 8},
                                           GreyCountCase{10, 12, 10}, GreyCountCase{8, 30, 8}));

// A set without an end marker fills no count: every count button goes grey
// and start refuses the count that stays chosen, saying why.
TEST(TitleWindow, SetWithoutEndMarkerHasNoTitleAndStartRefusesItsGreyCount)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("good.txt", cardItems(8, "、") + "end、まえのセット、"));
    rig.loadCardSet(dir.writeCp932("open.txt", cardItems(32, "、")));
    EXPECT_THAT(enabledCounts(rig.title), ElementsAre(false, false, false, false, false));
    EXPECT_EQ(checkedCount(rig.title), 8);
    EXPECT_EQ(rig.settings.cards.title, "");
    rig.start();
    // Too many pairs, not too few: the message says so, and where to mend it.
    EXPECT_THAT(rig.dialogs.messages,
                ElementsAre(::testing::StartsWith("1つの セットは 15ペア"),
                            "1つの セットは 15ペア（30まい）までです。「カードをつくる」で ペアを へらすと、あそべます。"));
    EXPECT_EQ(rig.title.board(), nullptr);
}

// A grey count button looks unusable and the chosen one stands out.
TEST(TitleWindow, GreyCountsLookGreyAndTheChosenCountWearsAFrame)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("ten.txt", cardItems(10, "、") + "end、t、"));
    const QImage chosen = countButton(rig.title, 8)->grab().toImage();
    const QImage free = countButton(rig.title, 10)->grab().toImage();
    const QImage grey = countButton(rig.title, 12)->grab().toImage();
    const QPoint face(8, 12);  // left of the caption
    EXPECT_EQ(free.pixelColor(face), QColor(128, 255, 128));
    EXPECT_EQ(grey.pixelColor(face).hsvSaturation(), 0);
    // Just inside the border: the frame on the chosen one, the face on the others.
    const QPoint edge(8, 3);
    EXPECT_LT(qGray(chosen.pixel(edge)), 40);
    EXPECT_EQ(free.pixelColor(edge), QColor(128, 255, 128));
}

struct RefusalCase {
    const char* name;
    std::string fileText;
    bool cancelled;  // the dialog gives no file at all
    std::string message;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class TitleWindowRefuses : public ::testing::TestWithParam<RefusalCase> {};

// After a good set, a cancelled dialog (without a word) or a file that is
// no card set (with its message) leaves the set, the title and the count
// buttons as they were.
TEST_P(TitleWindowRefuses, ShowsWhyAndChangesNothing)
{
    const RefusalCase& c = GetParam();
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("good.txt", cardItems(10, "、") + "end、よいセット、"));
    rig.chooseCount(10);
    const CardSet before = rig.settings.cards;

    rig.loadCardSet(c.cancelled ? std::string() : dir.writeCp932("bad.txt", c.fileText).string());

    if (c.message.empty())
        EXPECT_THAT(rig.dialogs.messages, IsEmpty());
    else
        EXPECT_THAT(rig.dialogs.messages, ElementsAre(::testing::StartsWith(c.message)));
    EXPECT_EQ(rig.settings.cards.items, before.items);
    EXPECT_EQ(rig.settings.cards.title, "よいセット");
    EXPECT_EQ(rig.settings.cards.titleIndex, before.titleIndex);
    EXPECT_EQ(rig.settings.cardCount, 10);
    EXPECT_THAT(enabledCounts(rig.title), ElementsAre(true, true, false, false, false));
    EXPECT_EQ(checkedCount(rig.title), 10);
}

std::string badFile(const std::string& reason)
{
    return testing::refusalStart("bad.txt", reason);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, TitleWindowRefuses,
    ::testing::Values(
        // Left without a choice: no message at all.
        RefusalCase{"Cancelled", "", true, ""},
        RefusalCase{"NoEndMarker", cardItems(12, "、"), false, badFile("さいごに「end、だいめい、」がありません。")},
        RefusalCase{"OddEndMarker", cardItems(9, "、") + "end、t、", false, badFile("「end」のまえのカードが、ペアになっていません。")},
        RefusalCase{"MissingDelimiter", cardItems(8, "、") + "end、t", false, badFile("さいごのことばのあとに「、」がありません。")},
        RefusalCase{"NotText", std::string("a、b、") + std::string(2, '\0') + "、", false, badFile("よめないもじがあります。")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TitleWindow, FileThatCannotBeOpenedIsRefused)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet((dir.path() / "missing.txt").string());
    EXPECT_THAT(rig.dialogs.messages,
                ElementsAre(testing::refusalStart("missing.txt", "ファイルがひらけませんでした。")));
    EXPECT_TRUE(rig.settings.cards.isEmpty());
}

// A teacher's file of one word a line: the message says how many items the
// reader found, how words are parted, and what parts them in this file.
TEST(TitleWindow, RefusalSaysWhatTheReaderFoundAndWhatToDo)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("lines.txt", "いぬ\r\nいぬ\r\nねこ\r\nねこ、").string());
    EXPECT_THAT(rig.dialogs.messages,
                ElementsAre("このファイルはカードにできません。\n"
                            "ファイル：lines.txt\n"
                            "「、」の かわりに かいぎょうで ことばを くぎって いる ところが あります。\n"
                            "さいごに「end、だいめい、」がありません。\n"
                            "よめた ことばは 1こ です。\n"
                            "ことばと ことばの あいだは「、」「，」「,」の どれかで くぎります。"));
}

// A set read but filling no count: the title window says what to do.
TEST(TitleWindow, SetTooLargeOrTooSmallSaysSo)
{
    testing::TempDir dir;
    GameRig rig;
    rig.loadCardSet(dir.writeCp932("small.txt", cardItems(4, "、") + "end、t、"));
    rig.loadCardSet(dir.writeCp932("large.txt", cardItems(34, "、") + "end、t、"));
    EXPECT_THAT(rig.dialogs.messages,
                ElementsAre("８まいで あそぶには、ペアが あと 2こ いります。",
                            "1つの セットは 15ペア（30まい）までです。32ばんめの「c31」で よむのを やめました。"));
}

// The count buttons are one stop for Tab, as a group of options is; the
// arrow keys go from button to button.
TEST(TitleWindow, TabMovesAlongTheControlsAndSpacePressesTheOneWithFocus)
{
    GameRig rig;
    rig.title.show();
    QApplication::setActiveWindow(&rig.title);
    control(&rig.title, "fileButton")->setFocus();
    QTest::keyClick(&rig.title, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), countButton(rig.title, 8));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    ASSERT_EQ(QApplication::focusWidget(), countButton(rig.title, 10));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(rig.settings.cardCount, 10);
    EXPECT_EQ(checkedCount(rig.title), 10);

    QTest::keyClick(&rig.title, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), control(&rig.title, "startButton"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_THAT(rig.dialogs.messages, ElementsAre("しゅるいをえらんでください。"));
}

// The keyboard's place on the title window shows as the frame the board's
// cards wear, on the chosen count too, and goes with a click.
TEST(TitleWindow, TheKeyboardsPlaceShowsAsTheBoardsFrame)
{
    GameRig rig;
    rig.title.showInFront();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.title));
    QWidget* file = control(&rig.title, "fileButton");
    file->setFocus(Qt::TabFocusReason);
    EXPECT_FALSE(testing::showsKeyboardFrame(file)) << "before any key";
    const std::vector<QString> stops{"countButton8", "startButton", "endButton", "helpButton"};
    for (const QString& stop : stops) {
        QTest::keyClick(rig.title.focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(rig.title.focusWidget(), control(&rig.title, stop));
        EXPECT_TRUE(testing::showsKeyboardFrame(rig.title.focusWidget())) << stop.toStdString();
    }
    EXPECT_FALSE(testing::showsKeyboardFrame(control(&rig.title, "startButton"))) << "only where the focus is";
    rig.chooseCount(10);
    EXPECT_FALSE(testing::showsKeyboardFrame(control(&rig.title, "countButton10")));
}

// Whatever way the file dialog closed, the title window has the keys.
TEST(TitleWindow, TheKeysComeBackToTheTitleWindowAfterTheFileDialog)
{
    for (const std::string& answer : {testing::kAnimals, std::string()}) {
        GameRig rig;
        rig.title.showInFront();
        QWidget elsewhere;
        rig.dialogs.files.push_back(answer);
        // As a dialog may leave it: another window active.
        elsewhere.show();
        elsewhere.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
        rig.title.chooseCardSet();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&rig.title)) << answer;
    }
}

TEST(TitleWindow, HelpShowsTheOneAboutWindowAgain)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    about->hide();

    click(control(&rig.title, "helpButton"));
    EXPECT_EQ(rig.title.about(), about);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(QApplication::topLevelWidgets().count(about), 1);
}

TEST(TitleWindow, EndLeavesTheEventLoopWithEveryWindowGone)
{
    testing::TempDir dir;
    GameRig rig;
    rig.title.show();
    rig.loadCardSet(dir.writeCp932("set.txt", cardItems(8, "、") + "end、t、"));
    rig.start();
    click(control(&rig.title, "helpButton"));

    QTimer::singleShot(0, [&] { click(control(&rig.title, "endButton")); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(rig.title.isVisible());
    EXPECT_FALSE(rig.board().isVisible());
    EXPECT_FALSE(rig.title.about()->isVisible());
}

// On the title window, the arrow keys move through the card counts and
// choose the one they reach, as with radio buttons.
TEST(TitleKeys, ArrowKeysChooseTheCardCount)
{
    GameRig rig;
    rig.title.show();
    rig.title.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.title));
    control(&rig.title, "countButton8")->setFocus(Qt::TabFocusReason);
    for (int count : {10, 12}) {
        QTest::keyClick(rig.title.focusWidget(), Qt::Key_Down);
        EXPECT_EQ(rig.settings.cardCount, count);
        EXPECT_TRUE(control(&rig.title, QString("countButton%1").arg(count))->isChecked());
    }
    QTest::keyClick(rig.title.focusWidget(), Qt::Key_Up);
    EXPECT_EQ(rig.settings.cardCount, 10);
}

}  // namespace
}  // namespace numorika
