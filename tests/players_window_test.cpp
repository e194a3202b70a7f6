// Players taking turns on the windows: how many play and their names on
// the title window, whose turn it is and each one's pile on the board, and
// the result at the end of a game.
#include "board_window/game_result.h"
#include "board_window/player_marks.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QCheckBox>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::GameRig;
using testing::kAnimals;
using testing::click;
using testing::control;
using testing::pairsOnBoard;

// Finds the title window's button for a player count by its object name, built from the count, 1
// to 4 here.
QAbstractButton* playersButton(const TitleWindow& title, int players)
{
    return control(&title, QString("playersButton%1").arg(players));
}

// Name edits are numbered from 0, while the player buttons are numbered by count from 1.
QLineEdit* nameEdit(const TitleWindow& title, int player)
{
    return control<QLineEdit>(&title, QString("nameEdit%1").arg(player));
}

QString accessibleName(QWidget* widget)
{
    // The name Qt's accessibility layer gives widget. The interface is used without a check, so
    // widget must be one Qt gives an interface.
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// On its box, where a click checks it.
void clickMixBox(const TitleWindow& title)
{
    auto* box = control<QCheckBox>(&title, "mixBox");
    // QTest::mouseClick would click the widget's centre by default. The explicit point 8 pixels in
    // from the left, at mid-height, is where the existing comment places the box.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

std::string resultText(BoardWindow& board)
{
    return control<QLabel>(&board, "resultLabel")->text().toStdString();
}

TEST(TitleWindowPlayers, FourRadioButtonsOneOfThemPressedAndAloneByDefault)
{
    GameRig rig;
    const char* captions[] = {"ひとりで", "ふたりで", "さんにんで", "よにんで"};
    for (int players = 1; players <= 4; ++players) {
        QAbstractButton* button = playersButton(rig.title, players);
        ASSERT_NE(button, nullptr) << players;
        EXPECT_EQ(accessibleName(button), captions[players - 1]);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::RadioButton);
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << players;
        // Only the one-player button starts checked, matching settings.players of 1.
        EXPECT_EQ(button->isChecked(), players == 1) << players;
    }
    EXPECT_EQ(rig.settings.players, 1);
    EXPECT_FALSE(control<QCheckBox>(&rig.title, "mixBox")->isChecked());
}

TEST(TitleWindowPlayers, ChoosingPlayersOpensTheirNamesOnly)
{
    GameRig rig;
    // The counts are chosen out of order, so lowering the count must also close name edits again.
    // Edit p is enabled just when p is below the count: with 3 players, edits 0 to 2.
    for (int players : {3, 2, 4, 1}) {
        click(playersButton(rig.title, players));
        EXPECT_EQ(rig.settings.players, players);
        for (int player = 0; player < kMostPlayers; ++player)
            EXPECT_EQ(nameEdit(rig.title, player)->isEnabled(), player < players) << players << " " << player;
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(playersButton(rig.title, other)->isChecked(), other == players);
    }
}

TEST(TitleWindowPlayers, ArrowKeysMoveAmongThePlayerButtons)
{
    GameRig rig;
    // The window must be active for key presses to move focus. Right moves focus from the
    // one-player button to the two-player button, and Space then chooses it.
    rig.title.show();
    rig.title.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.title));
    playersButton(rig.title, 1)->setFocus();
    QTest::keyClick(playersButton(rig.title, 1), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), playersButton(rig.title, 2));
    QTest::keyClick(playersButton(rig.title, 2), Qt::Key_Space);
    EXPECT_EQ(rig.settings.players, 2);
}

TEST(TitleWindowPlayers, NamesAndMixingGoToTheSettings)
{
    GameRig rig;
    click(playersButton(rig.title, 2));
    // Typing and setText both reach the settings. An edit left untouched stores an empty name and
    // shows the animal name as its placeholder.
    QTest::keyClicks(nameEdit(rig.title, 1), "hana");
    EXPECT_EQ(rig.settings.playerNames[1], "hana");
    nameEdit(rig.title, 1)->setText("はな");
    EXPECT_EQ(rig.settings.playerNames[1], "はな");
    EXPECT_EQ(rig.settings.playerNames[0], "");
    EXPECT_EQ(accessibleName(nameEdit(rig.title, 0)), "いぬさんの なまえ");
    EXPECT_EQ(nameEdit(rig.title, 0)->placeholderText(), "いぬさん");
    clickMixBox(rig.title);
    EXPECT_TRUE(rig.settings.pairsMixed);
}

// The end of a game played together: the winner, or the names of those
// who share the draw, or everyone's draw; a name of blanks is the animal's.
TEST(GameResultLines, TellTheWinnerOrWhoShareTheDraw)
{
    // pairs lists each player's finds in turn order. Players past the given names get empty names.
    struct Case {
        std::vector<int> pairs;  // of each player
        std::array<std::string, kMostPlayers> names;
        const char* endLine;
    };
    // An all-blank name falls back to the animal name, and " はな " is used trimmed. A player behind
    // the tied leaders is left out of the draw line, and a tie among all players has its own line.
    const Case cases[] = {
        {{1, 3}, {"たろう", "　 "}, "ねこさんの かち！"},
        {{2, 2, 0}, {"", " はな "}, "いぬさんと はなの ひきわけ！"},
        {{0, 2, 2}, {"たろう"}, "ねこさんと うさぎさんの ひきわけ！"},
        {{3, 0, 3, 3}, {}, "いぬさんと うさぎさんと くまさんの ひきわけ！"},
        {{1, 1, 1, 1}, {}, "みんな おなじ！ ひきわけ！"},
    };
    for (const Case& c : cases) {
        Turns turns(int(c.pairs.size()));
        // Each player finds their pairs and then misses, which passes the turn on, so each count
        // lands on the intended player.
        for (int pairs : c.pairs) {
            for (int pair = 0; pair < pairs; ++pair)
                turns.pairFound();
            turns.missed();
        }
        // The last two fields are left empty. The result must be three lines, and the second names
        // the winner or the draw.
        const QStringList lines = resultLines({turns, 60, c.names, std::nullopt, std::nullopt});
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1].toStdString(), c.endLine) << lines[0].toStdString();
    }
}

// The title window with a set read, players chosen and a board started.
struct PlayersRig : GameRig {
    explicit PlayersRig(int players, int count = 8)
    {
        // Players are chosen before startBoard, so the board opens for that many players.
        click(playersButton(title, players));
        startBoard(kAnimals, count);
    }
    QLabel* turnLabel() { return control<QLabel>(&board(), "turnLabel"); }
    QWidget* pile(int player) { return control<QWidget>(&board(), QString("pile%1").arg(player)); }
    // A wrong guess: the first card on the table and one of another pair.
    void miss()
    {
        // Needs at least two pairs on the table, since at(1) throws otherwise.
        const auto pairs = pairsOnTable();
        turnPair(pairs.at(0).first, pairs.at(1).first);
    }
    void findAPair()
    {
        const auto pairs = pairsOnTable();
        // Turns both cards of the first pair left. Needs one pair on the table.
        turnPair(pairs.at(0).first, pairs.at(0).second);
    }
    // A pair counts as on the table while its first card is visible, so the list shrinks by one
    // with each pair found.
    std::vector<std::pair<int, int>> pairsOnTable()
    {
        std::vector<std::pair<int, int>> left;
        for (const auto& pair : pairsOnBoard(board().board(), board().board().count()))
            if (card(pair.first)->isVisible())
                left.push_back(pair);
        return left;
    }
};

TEST(BoardWindowPlayers, TwoPlayersPlayToTheResultAndAgain)
{
    PlayersRig rig(2);
    nameEdit(rig.title, 1)->setText("はな");
    rig.deal();
    BoardWindow& board = rig.board();
    EXPECT_EQ(accessibleName(rig.turnLabel()), "つぎは");
    // Player 0's name edit is empty, so the turn label shows the animal name. With two players
    // there is no pile for a third.
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    EXPECT_EQ(control<QWidget>(&board, "pile2"), nullptr);

    // 8 cards are 4 pairs. Player 0 misses; player 1 finds two, keeps the turn, then misses;
    // player 0 finds the last two. Both end at 2, which is a draw.
    rig.miss();
    EXPECT_EQ(rig.turnLabel()->text(), "はな");
    rig.findAPair();
    rig.findAPair();
    EXPECT_EQ(rig.turnLabel()->text(), "はな") << "a pair keeps the turn";
    EXPECT_EQ(accessibleName(rig.pile(1)), "はな　２くみ");
    EXPECT_EQ(accessibleName(rig.pile(0)), "いぬさん　０くみ");
    rig.miss();
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    rig.findAPair();
    // Until the last pair is found, the replay button and the result stay hidden.
    EXPECT_FALSE(control(&board, "againButton")->isVisible());
    EXPECT_FALSE(control<QLabel>(&board, "resultLabel")->isVisible());
    rig.findAPair();

    // いぬさん 2, はな 2.
    ASSERT_TRUE(control<QLabel>(&board, "winLabel")->isVisible());
    EXPECT_EQ(control<QLabel>(&board, "winLabel")->text(), "やったね！");
    ASSERT_TRUE(control<QLabel>(&board, "resultLabel")->isVisible());
    EXPECT_THAT(resultText(board), HasSubstr("いぬさん　２くみ"));
    EXPECT_THAT(resultText(board), HasSubstr("はな　２くみ"));
    EXPECT_THAT(resultText(board), HasSubstr("ひきわけ"));
    EXPECT_THAT(resultText(board), HasSubstr("みんな よく がんばったね！"));
    EXPECT_THAT(rig.sound.played.back(), HasSubstr("やったね.wav"));
    EXPECT_FALSE(rig.turnLabel()->isVisible()) << "nobody is next";
    EXPECT_TRUE(rig.records.records == GameRecords()) << "a game played together is nobody's record";

    // Replay deals a full board of 4 pairs, sets every pile back to 0 and gives the turn to player
    // 0.
    click(control(&board, "againButton"));
    EXPECT_FALSE(control(&board, "againButton")->isVisible());
    EXPECT_FALSE(control<QLabel>(&board, "resultLabel")->isVisible());
    EXPECT_EQ(board.board().pairsLeft(), 4);
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    EXPECT_TRUE(rig.turnLabel()->isVisible());
    EXPECT_EQ(accessibleName(rig.pile(1)), "はな　０くみ");
}

TEST(BoardWindowPlayers, TheOneWithMostPairsWins)
{
    // With three players, the miss hands the turn to player 1, who then finds all 4 pairs.
    PlayersRig rig(3);
    rig.deal();
    rig.miss();  // ねこさん's turn, to the end
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(rig.board()), HasSubstr("ねこさんの かち！"));
    EXPECT_THAT(resultText(rig.board()), HasSubstr("うさぎさん　０くみ"));
}

TEST(BoardWindowPlayers, OnePlayersResultTellsTimeTurnsMissesAndRecords)
{
    testing::TempDir dir;
    PlayersRig rig(1);
    rig.records.file = dir.path() / "records.txt";
    BoardWindow& board = rig.board();
    // A one-player board has no turn label and is 709 by 479. The four-player piles sit below that
    // height.
    EXPECT_EQ(control<QLabel>(&board, "turnLabel"), nullptr);
    EXPECT_EQ(board.size(), QSize(709, 479));

    rig.deal();
    rig.miss();
    // One miss and four finds make five turns with one miss. The fake clock's 47.5 seconds shows
    // and is kept as 47, so the fraction is dropped: rounding would give 48.
    rig.clock.now += 47.5;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("じかん　４７びょう"));
    EXPECT_THAT(resultText(board), HasSubstr("かいすう　５かい（はずれ　１かい）"));
    EXPECT_THAT(resultText(board), HasSubstr("はじめての きろく！"));
    rig.keptRecords->finishWriting();
    // After finishWriting, the file on disk must load to the records held in memory.
    EXPECT_EQ(loadRecords(*rig.records.file).records, rig.records.records);
    EXPECT_EQ(rig.records.records.best(contentDigest(rig.settings.cards), 8)->seconds, 47);

    // The second game, with no misses, takes 4 turns, fewer than 5, so it is a best for turns. At
    // 60 seconds it is not the fastest.
    click(control(&board, "againButton"));
    rig.clock.now += 60;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("いままでで いちばん すくない かいすう！"));

    // Two misses make 6 turns, but 10 seconds beats 47, so this game is the fastest.
    rig.deal();
    rig.miss();
    rig.miss();
    rig.clock.now += 10;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("いままでで いちばん はやい！"));
    rig.deal();
    rig.miss();
    rig.clock.now += 30;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    // The best line joins the fastest time, 10 seconds from the third game, with the fewest turns,
    // 4 from the second. No single game had both.
    EXPECT_THAT(resultText(board), HasSubstr("いちばんは １０びょう、４かい"));
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

TEST(BoardWindowPlayers, RecordsThatCannotBeKeptAreSaidSo)
{
    testing::TempDir dir;
    PlayersRig rig(1);
    // A folder at the records path makes writing the records fail.
    std::filesystem::create_directories(dir.path() / "records.txt");  // a folder in the way
    rig.records.file = dir.path() / "records.txt";
    rig.deal();
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    // The message comes later, so qWaitFor runs the event loop until it arrives or the wait times
    // out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.dialogs.messages.empty(); }));
    EXPECT_THAT(rig.dialogs.messages, ElementsAre("きろくを のこせませんでした。"));
}

TEST(BoardWindowPlayers, TheBoardGrowsBelowAndKeepsItsControlsWhereTheyWere)
{
    PlayersRig one(1);
    PlayersRig four(4);
    // Four players add 100 pixels below the one-player height of 479. Every control and card keeps
    // its one-player geometry.
    EXPECT_EQ(four.board().size(), QSize(709, 579));
    for (const char* name : {"dealButton", "clockLabel", "backButton", "colorButton", "letterSizeLabel",
                             "letterSizeBar", "winLabel"})
        EXPECT_EQ(control<QWidget>(&four.board(), name)->geometry(), control<QWidget>(&one.board(), name)->geometry())
            << name;
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(four.card(i)->geometry(), one.card(i)->geometry()) << i;
    for (int player = 0; player < 4; ++player)
        EXPECT_GE(four.pile(player)->geometry().top(), 479) << player;
    EXPECT_GE(four.turnLabel()->geometry().top(), 479);
}

TEST(BoardWindowPlayers, StartWithOtherPlayersOpensABoardForThem)
{
    PlayersRig rig(1);
    rig.deal();
    // A second start, once two players are chosen, must leave a visible board for two.
    rig.start();
    EXPECT_EQ(rig.board().players(), 1);
    click(playersButton(rig.title, 2));
    rig.start();
    ASSERT_NE(rig.title.board(), nullptr);
    EXPECT_EQ(rig.board().players(), 2);
    EXPECT_TRUE(rig.board().isVisible());
}

TEST(BoardWindowPlayers, MixedPairsComeFromTheWholeSet)
{
    GameRig rig;
    rig.loadCardSet(testing::kKanji);
    clickMixBox(rig.title);
    rig.start();
    std::set<std::string> dealt;
    // With mixing on, a fixed choice of 4 pairs could show at most 8 faces. Over 20 deals of 8
    // slots from kKanji, more than 8 distinct faces must appear.
    for (int deal = 0; deal < 20; ++deal) {
        rig.deal();
        for (int slot = 0; slot < 8; ++slot)
            dealt.insert(rig.board().board().face(slot).text);
    }
    EXPECT_GT(dealt.size(), 8u);
}

}  // namespace
}  // namespace numorika
