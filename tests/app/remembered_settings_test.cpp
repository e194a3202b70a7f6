// What the game remembers from one run to the next, in a settings file of
// a scratch folder: kept and taken back, what makes no sense any more left
// out without a word, the windows opened as they were left, and within a
// run every board opening as the run began.
#include "app/remembered_settings.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

namespace numorika {
namespace {

using testing::GameRig;
using testing::kAnimals;
using testing::click;
using testing::control;

// A board's place as the game keeps it: Qt's saved geometry of a window
// at rect, full screen or not.
QByteArray placeAt(const QRect& rect, bool fullScreen = false)
{
    // The widget is never shown; `saveGeometry` still records the rectangle and the full-screen
    // state, as the game keeps them.
    QWidget window;
    window.setGeometry(rect);
    if (fullScreen)
        window.setWindowState(Qt::WindowFullScreen);
    return window.saveGeometry();
}

// Where a window opens from a kept place.
QRect placeIn(const QByteArray& place)
{
    // The inverse of placeAt, used to read back where a kept place puts a window.
    QWidget window;
    window.restoreGeometry(place);
    return window.geometry();
}

// Each test gets a fresh scratch folder, so its ini file starts absent.
class RememberedSettings : public ::testing::Test {
protected:
    testing::TempDir dir;
    const QString file = QString::fromStdString((dir.path() / "numorika.ini").string());

    // Every call opens a new `QSettings` on the same file. Values kept through one object and
    // recalled through another have passed through the file, since `QSettings` writes its changes
    // out when destroyed.
    std::unique_ptr<QSettings> store() { return std::make_unique<QSettings>(file, QSettings::IniFormat); }
    GameSettings keptAndRecalled(const GameSettings& settings)
    {
        // The temporary store is destroyed at the end of this statement, before `recalledSettings`
        // opens its own.
        keepSettings(*store(), settings);
        return recalledSettings(*store());
    }
};

TEST_F(RememberedSettings, NothingKeptIsTheGamesOwn)
{
    // With no file at all, every recalled field must equal a default-constructed `GameSettings`.
    const GameSettings recalled = recalledSettings(*store());
    const GameSettings own;
    EXPECT_EQ(recalled.cardCount, own.cardCount);
    EXPECT_EQ(recalled.cardColor, own.cardColor);
    EXPECT_EQ(recalled.players, own.players);
    EXPECT_EQ(recalled.pairsMixed, own.pairsMixed);
    EXPECT_TRUE(recalled.motion) << "cards move unless a player turned it off";
    EXPECT_TRUE(recalled.cardSetFile.empty());
    EXPECT_EQ(recalled.boardLook, BoardLook());
}

TEST_F(RememberedSettings, ComeBackAsTheyWereLeft)
{
    GameSettings settings;
    settings.cardColor = QColor(255, 192, 0);
    settings.cardCount = 16;
    settings.cardSetFile = "/home/せんせい/カード/どうぶつ.txt";
    settings.pairsMixed = true;
    settings.motion = false;
    settings.players = 3;
    settings.playerNames = {"たろう", "", "はなこ", ""};
    settings.boardLook = {.letterPoints = 30, .place = placeAt({1, 2, 3, 4})};
    settings.lastBoardLook = {.letterPoints = 72, .place = placeAt({300, 120, 900, 640}, true)};

    const GameSettings recalled = keptAndRecalled(settings);
    EXPECT_EQ(recalled.cardColor, settings.cardColor);
    EXPECT_EQ(recalled.cardCount, 16);
    EXPECT_EQ(recalled.cardSetFile, settings.cardSetFile);
    EXPECT_TRUE(recalled.pairsMixed);
    EXPECT_FALSE(recalled.motion);
    EXPECT_EQ(recalled.players, 3);
    EXPECT_EQ(recalled.playerNames, settings.playerNames);
    // Only `lastBoardLook` is stored. The `boardLook` given at {1,2,3,4} is dropped, and the next
    // run opens with the look the last board had.
    EXPECT_EQ(recalled.boardLook, settings.lastBoardLook) << "the board as the player left it";
    EXPECT_EQ(recalled.lastBoardLook, settings.lastBoardLook);
}

TEST_F(RememberedSettings, EveryCountOfPlayersComesBack)
{
    // Checks every count from `kFewestPlayers` to `kMostPlayers`, both ends included.
    for (int players = kFewestPlayers; players <= kMostPlayers; ++players) {
        GameSettings settings;
        settings.players = players;
        EXPECT_EQ(keptAndRecalled(settings).players, players);
    }
}

// One key of the ini file and the text written over it.
struct StoredCase {
    const char* key;
    const char* value;
};

class ValuesThatMakeNoSense : public RememberedSettings, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(ValuesThatMakeNoSense, AreLeftOutQuietly)
{
    GameSettings settings;
    settings.cardColor = QColor(0x56, 0x34, 0x12);
    settings.cardCount = 12;
    settings.players = 2;
    settings.lastBoardLook.place = placeAt({10, 20, 800, 600});
    // Valid settings are kept first. One key is then overwritten with nonsense, so only that
    // setting should fall back to the game's own.
    keepSettings(*store(), settings);
    store()->setValue(GetParam().key, GetParam().value);

    const GameSettings recalled = recalledSettings(*store());
    const std::string key = GetParam().key;
    EXPECT_EQ(recalled.cardColor, key == "cards/color" ? std::nullopt : settings.cardColor);
    // For example, "cards/count" set to "9" recalls 8, the default, while players stays 2. Any
    // other key leaves the count at 12.
    EXPECT_EQ(recalled.cardCount, key == "cards/count" ? 8 : 12);
    EXPECT_EQ(recalled.players, key == "players/count" ? 1 : 2);
    // `rfind` with position 0 tests for a "board/" prefix. Only such a key empties the recalled
    // place.
    EXPECT_EQ(!recalled.boardLook.place.isEmpty(), key.rfind("board/", 0) != 0);
}

// Eleven cases: five colour texts, two card counts, three player counts and one empty board
// geometry.
INSTANTIATE_TEST_SUITE_P(Stored, ValuesThatMakeNoSense,
                         ::testing::Values(StoredCase{"cards/color", "#000000"}, StoredCase{"cards/color", "#1234567"},
                                           StoredCase{"cards/color", "あか"}, StoredCase{"cards/color", "transparent"},
                                           StoredCase{"cards/color", "#80ff0000"}, StoredCase{"cards/count", "9"},
                                           StoredCase{"cards/count", "-8"}, StoredCase{"players/count", "0"},
                                           StoredCase{"players/count", "5"}, StoredCase{"players/count", "ふたり"},
                                           StoredCase{"board/geometry", ""}));

// A colour written by hand with twelve bits a channel is the colour the
// game keeps: the next run recalls what this one showed.
TEST_F(RememberedSettings, AColourOfMoreThanEightBitsAChannelComesBackAsKept)
{
    // Nine hex digits give twelve bits a channel: ffc, ffc, 000. Taken to eight bits this is
    // (0xff, 0xff, 0x00), which is then kept and recalled unchanged.
    store()->setValue("cards/color", "#ffcffc000");
    const GameSettings recalled = recalledSettings(*store());
    ASSERT_TRUE(recalled.cardColor);
    EXPECT_EQ(*recalled.cardColor, QColor(0xff, 0xff, 0x00));
    EXPECT_EQ(keptAndRecalled(recalled).cardColor, recalled.cardColor);
}

TEST_F(RememberedSettings, ADamagedFileIsTheGamesOwn)
{
    // Bytes that are no valid ini text; the counts must still come back as the defaults, 8 cards
    // and 1 player.
    std::ofstream(file.toStdString(), std::ios::binary) << "[cards\n\xff\xfe=\x01\ncount=\n[[[";
    const GameSettings recalled = recalledSettings(*store());
    EXPECT_EQ(recalled.cardCount, 8);
    EXPECT_EQ(recalled.players, 1);
}

TEST_F(RememberedSettings, LongNamesAreCut)
{
    GameSettings settings;
    settings.playerNames[0] = std::string(30, 'a');
    // An emoji is two of the title window's letters: one cut in half would
    // come back as a letter that is no letter.
    settings.playerNames[1] = std::string(kLongestPlayerName - 1, 'b') + "🐱";
    const GameSettings recalled = keptAndRecalled(settings);
    // Thirty letters are cut to exactly `kLongestPlayerName`.
    EXPECT_EQ(recalled.playerNames[0], std::string(kLongestPlayerName, 'a'));
    // The emoji would be the name's last letter; it is dropped whole, leaving only the b's.
    EXPECT_EQ(recalled.playerNames[1], std::string(kLongestPlayerName - 1, 'b'));
}

// The game's own store: numorika/numorika.ini in the folder of settings.
TEST_F(RememberedSettings, TheGamesStoreIsAFileInTheFolderOfSettings)
{
    // Points the user-scope ini folder at the scratch folder, so `openSettingsStore` writes there.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
    GameSettings settings;
    settings.cardCount = 16;
    keepSettings(*openSettingsStore(), settings);
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "numorika" / "numorika.ini"));
    EXPECT_EQ(recalledSettings(*openSettingsStore()).cardCount, 16);
    // The folder is set back to the standard config location, because the scratch folder is
    // removed when the test ends.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
}

// The title window opened on what an earlier run left.
struct RecalledRig : GameRig {
    // The settings are in place before `showSettings`, so the title window is built from the
    // recalled values and reads their card set.
    explicit RecalledRig(const GameSettings& recalled)
    {
        settings = recalled;
        title.showSettings();
    }
};

TEST_F(RememberedSettings, TheTitleWindowShowsThemAndReadsTheLastSetAgain)
{
    GameSettings recalled;
    recalled.cardCount = 12;
    recalled.players = 3;
    recalled.playerNames = {"", "はな", "", ""};
    recalled.pairsMixed = true;
    recalled.cardSetFile = kAnimals;
    RecalledRig rig(recalled);
    EXPECT_TRUE(control(&rig.title, "countButton12")->isChecked());
    EXPECT_FALSE(control(&rig.title, "countButton8")->isChecked());
    EXPECT_TRUE(control(&rig.title, "playersButton3")->isChecked());
    EXPECT_EQ(control<QLineEdit>(&rig.title, "nameEdit1")->text(), "はな");
    EXPECT_FALSE(control<QLineEdit>(&rig.title, "nameEdit3")->isEnabled());
    EXPECT_TRUE(control<QCheckBox>(&rig.title, "mixBox")->isChecked());
    EXPECT_EQ(rig.settings.cards.title, "どうぶつ");
    // The animal set has too few cards for 20, so that count button is greyed.
    EXPECT_FALSE(control(&rig.title, "countButton20")->isEnabled());
    rig.start();
    ASSERT_NE(rig.title.board(), nullptr);
    EXPECT_EQ(rig.board().players(), 3);
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

// A run played through the windows and ended; the next starts where it
// left off, in the title window and on the board.
TEST_F(RememberedSettings, ARunPlayedThroughTheWindowsIsWhereTheNextOneStarts)
{
    // The place is taken inside the available screen area, so the board is not moved to fit and
    // can be compared exactly.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect leftAt(screen.left() + 40, screen.top() + 50, 800, 600);
    const QColor orange(255, 160, 0);
    {
        GameRig run;
        run.loadCardSet(kAnimals);
        run.chooseCount(12);
        click(control(&run.title, "playersButton2"));
        control<QLineEdit>(&run.title, "nameEdit1")->setText("はなこ");
        control<QCheckBox>(&run.title, "mixBox")->click();
        run.start();
        // Scripted answer for the colour dialog that the colour button opens.
        run.dialogs.colors = {orange};
        click(control(&run.board(), "colorButton"));
        control<QScrollBar>(&run.board(), "letterSizeBar")->setValue(30);
        run.board().setGeometry(leftAt);
        keepSettings(*store(), run.settings);
    }
    RecalledRig next(recalledSettings(*store()));
    EXPECT_TRUE(control(&next.title, "countButton12")->isChecked());
    EXPECT_TRUE(control(&next.title, "playersButton2")->isChecked());
    EXPECT_EQ(control<QLineEdit>(&next.title, "nameEdit1")->text(), "はなこ");
    EXPECT_TRUE(control<QCheckBox>(&next.title, "mixBox")->isChecked());
    EXPECT_EQ(next.settings.cards.title, "どうぶつ");
    next.start();
    ASSERT_NE(next.title.board(), nullptr);
    EXPECT_EQ(next.board().players(), 2);
    EXPECT_EQ(next.card(0)->backColor(), orange);
    EXPECT_EQ(control<QScrollBar>(&next.board(), "letterSizeBar")->value(), 30);
    // The board reopens at the exact rectangle the player left it in.
    EXPECT_EQ(next.board().geometry(), leftAt);
    EXPECT_TRUE(next.dialogs.messages.empty());
}

TEST_F(RememberedSettings, ASetThatIsGoneIsForgottenWithoutAWord)
{
    GameSettings recalled;
    recalled.cardSetFile = (dir.path() / "gone.txt").string();
    RecalledRig rig(recalled);
    // A recalled set file that no longer exists leaves no cards and raises no dialog.
    EXPECT_TRUE(rig.settings.cards.isEmpty());
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

// Within a run, as always, a colour chosen on a board carries over to the
// next board, and the letter size and the place do not.
TEST_F(RememberedSettings, BoardsOfTheRunOpenAsTheLastRunLeftOneAndTakeOnlyTheColourChosen)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    GameSettings recalled;
    recalled.cardSetFile = kAnimals;
    recalled.boardLook = {.letterPoints = 30, .place = placeAt({screen.left() + 20, screen.top() + 30, 800, 560})};
    RecalledRig rig(recalled);
    rig.start();
    // The first board of the run takes the place and letter size that were recalled.
    EXPECT_EQ(rig.board().geometry(), QRect(screen.left() + 20, screen.top() + 30, 800, 560));
    EXPECT_EQ(control<QScrollBar>(&rig.board(), "letterSizeBar")->value(), 30);

    // The player's changes are kept for the next run, not for this one.
    rig.dialogs.colors = {QColor(0, 128, 255)};
    click(control(&rig.board(), "colorButton"));
    control<QScrollBar>(&rig.board(), "letterSizeBar")->setValue(40);
    rig.board().setGeometry(screen.left() + 50, screen.top() + 60, 820, 580);
    // Changes made on the board go only into `lastBoardLook`, ready to be kept at the end of the
    // run.
    EXPECT_EQ(rig.settings.lastBoardLook.letterPoints, 40);
    EXPECT_EQ(placeIn(rig.settings.lastBoardLook.place), QRect(screen.left() + 50, screen.top() + 60, 820, 580));
    rig.board().close();
    // The second board reopens at the recalled place and size, yet with the colour chosen on the
    // first board.
    rig.start();
    EXPECT_EQ(control<QScrollBar>(&rig.board(), "letterSizeBar")->value(), 30);
    EXPECT_EQ(rig.board().geometry(), QRect(screen.left() + 20, screen.top() + 30, 800, 560));
    EXPECT_EQ(rig.card(0)->backColor(), QColor(0, 128, 255));
}

struct LookCase {
    const char* name;
    std::optional<int> letterPoints;
    // 100000 puts the window far right of any screen the test runs on.
    int left;  // from the screen's left
};

class LooksThatNoLongerFit : public RememberedSettings, public ::testing::WithParamInterface<LookCase> {};

TEST_P(LooksThatNoLongerFit, OpenTheBoardAsTheGameDoes)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    GameSettings recalled;
    recalled.cardSetFile = kAnimals;
    recalled.boardLook = {.letterPoints = GetParam().letterPoints,
                          .place = placeAt({screen.left() + GetParam().left, screen.top() + 60, 760, 500})};
    RecalledRig rig(recalled);
    rig.start();
    // All four cases expect 48. In the first three the kept size is dropped, and in the last, 48
    // was kept.
    EXPECT_EQ(control<QScrollBar>(&rig.board(), "letterSizeBar")->value(), 48);
    // A place left on screen is kept as it was. One beyond the screen's width is moved fully onto
    // it.
    if (GetParam().left < screen.width())
        EXPECT_EQ(rig.board().geometry(), QRect(screen.left() + GetParam().left, screen.top() + 60, 760, 500));
    else
        EXPECT_TRUE(screen.contains(rig.board().geometry())) << "brought back onto the screen";
}

// The case name becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Looks, LooksThatNoLongerFit,
                         ::testing::Values(LookCase{"TooSmallLetters", 6, 10}, LookCase{"TooLargeLetters", 101, 10},
                                           LookCase{"NoLetters", std::nullopt, 10},
                                           LookCase{"AScreenThatIsGone", 48, 100000}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RememberedSettings, AFullScreenBoardOpensFullScreen)
{
    GameSettings recalled;
    recalled.cardSetFile = kAnimals;
    recalled.boardLook.place = placeAt({60, 70, 709, 479}, true);
    RecalledRig rig(recalled);
    rig.start();
    EXPECT_TRUE(rig.board().isFullScreen());
    QWidget next;
    // Opening the board full screen also keeps full screen in `lastBoardLook`. Leaving full screen
    // updates it again.
    next.restoreGeometry(rig.settings.lastBoardLook.place);
    EXPECT_TRUE(next.isFullScreen()) << "kept full screen for the next run";
    rig.board().setWindowState(Qt::WindowNoState);
    next.restoreGeometry(rig.settings.lastBoardLook.place);
    EXPECT_FALSE(next.windowState() & Qt::WindowFullScreen) << "and left it";
}

// A place kept by an earlier version of the game, in five keys of its own,
// or one Qt cannot read: the board opens where the game puts it.
TEST_F(RememberedSettings, APlaceTheGameCannotReadOpensTheBoardAsTheGameDoes)
{
    // The store is not cleared between rounds, so the keys build up: each round also holds the
    // keys of the ones before.
    for (const auto& [key, value] : std::vector<std::pair<QString, QVariant>>{
             {"board/left", 300}, {"board/top", 200}, {"board/width", 900}, {"board/geometry", "ひだり"}}) {
        store()->setValue(key, value);
        // A card set is named so that the board can be started.
        store()->setValue("cards/lastFile", QString::fromStdString(kAnimals));
        RecalledRig rig(recalledSettings(*store()));
        rig.start();
        // Whatever the unreadable keys hold, the board opens at the game's own position and size.
        EXPECT_EQ(rig.board().pos(), QPoint(49, 55)) << key.toStdString();
        EXPECT_EQ(rig.board().size(), QSize(709, 479)) << key.toStdString();
    }
}

}  // namespace
}  // namespace numorika
