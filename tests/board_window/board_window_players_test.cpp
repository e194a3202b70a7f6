// Players taking turns on the board window: whose turn it is and each
// one's pile, the result at the end of a game and the records it tells.
#include "board_window/game_result.h"
#include "board_window/player_marks.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QLabel>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::GameRig;
using testing::accessibleName;
using testing::kAnimals;
using testing::click;
using testing::clickMixBox;
using testing::control;
using testing::nameEdit;
using testing::pairsOnBoard;
using testing::playersButton;

// Returns the result label's text as a std::string so that gmock's HasSubstr can match it; the
// label shows its numbers in full-width digits, as in "２くみ".
std::string resultText(BoardWindow& board)
{
    return control<QLabel>(&board, "resultLabel")->text().toStdString();
}

// The title window with a set read, players chosen and a board started.
struct PlayersRig : GameRig {
    // Clicks the players button before the board starts, so the board opens for that many players;
    // the default of 8 cards deals 4 pairs.
    explicit PlayersRig(int players, int count = 8)
    {
        click(playersButton(title, players));
        startBoard(kAnimals, count);
    }
    QLabel* turnLabel() { return control<QLabel>(&board(), "turnLabel"); }
    // Piles are named "pile0" up to one less than the number of players, so a two-player board has
    // no "pile2".
    QWidget* pile(int player) { return control<QWidget>(&board(), QString("pile%1").arg(player)); }
    // A wrong guess: the first card on the table and one of another pair.
    void miss()
    {
        // Needs at least two pairs left on the table, since at(1) throws otherwise; the first
        // cards of two different pairs never match.
        const auto pairs = pairsOnTable();
        turnPair(pairs.at(0).first, pairs.at(1).first);
    }
    void findAPair()
    {
        const auto pairs = pairsOnTable();
        // Because found pairs leave the table, repeated calls take the pairs in order; the call
        // needs one pair left.
        turnPair(pairs.at(0).first, pairs.at(0).second);
    }
    std::vector<std::pair<int, int>> pairsOnTable()
    {
        std::vector<std::pair<int, int>> left;
        // Only the first card is checked, since a found pair's two cards leave together and are
        // hidden.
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
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    EXPECT_EQ(control<QWidget>(&board, "pile2"), nullptr);

    // The turns: いぬさん misses, はな finds two pairs and keeps the turn, はな misses, and いぬさん finds the
    // last two, so the game ends in a 2-2 draw.
    rig.miss();
    EXPECT_EQ(rig.turnLabel()->text(), "はな");
    rig.findAPair();
    rig.findAPair();
    EXPECT_EQ(rig.turnLabel()->text(), "はな") << "a pair keeps the turn";
    EXPECT_EQ(accessibleName(rig.pile(1)), "はな　2くみ");
    EXPECT_EQ(accessibleName(rig.pile(0)), "いぬさん　0くみ");
    rig.miss();
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    rig.findAPair();
    EXPECT_FALSE(control(&board, "againButton")->isVisible());
    EXPECT_FALSE(control<QLabel>(&board, "resultLabel")->isVisible());
    rig.findAPair();

    // いぬさん 2, はな 2.
    ASSERT_TRUE(control<QLabel>(&board, "winLabel")->isVisible());
    EXPECT_EQ(control<QLabel>(&board, "winLabel")->text(), "みんな よく がんばったね！")
        << "of several, everyone did well: none is cheered as the one who did it";
    ASSERT_TRUE(control<QLabel>(&board, "resultLabel")->isVisible());
    EXPECT_THAT(resultText(board), HasSubstr("いぬさん　２くみ"));
    EXPECT_THAT(resultText(board), HasSubstr("はな　２くみ"));
    EXPECT_THAT(resultText(board), HasSubstr("ひきわけ"));
    EXPECT_THAT(resultText(board), HasSubstr("みんな よく がんばったね！"));
    EXPECT_THAT(rig.sound.played.back(), HasSubstr("やったね.wav"));
    EXPECT_FALSE(rig.turnLabel()->isVisible()) << "nobody is next";
    // Only a one-player game is kept as a record, so a game with players must leave the records as
    // they were.
    EXPECT_TRUE(rig.records.records == GameRecords()) << "a game played together is nobody's record";

    // The again button deals afresh: 4 pairs, the first player's turn, and every pile back to 0.
    click(control(&board, "againButton"));
    EXPECT_FALSE(control(&board, "againButton")->isVisible());
    EXPECT_FALSE(control<QLabel>(&board, "resultLabel")->isVisible());
    EXPECT_EQ(board.board().pairsLeft(), 4);
    EXPECT_EQ(rig.turnLabel()->text(), "いぬさん");
    EXPECT_TRUE(rig.turnLabel()->isVisible());
    EXPECT_EQ(accessibleName(rig.pile(1)), "はな　0くみ");
}

TEST(BoardWindowPlayers, TheOneWithMostPairsWins)
{
    PlayersRig rig(3);
    rig.deal();
    // ねこさん then takes all four pairs, so the third player, うさぎさん, ends with none.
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
    // A single player has no turn label, and the board keeps its designed size of 709 by 479.
    EXPECT_EQ(control<QLabel>(&board, "turnLabel"), nullptr);
    EXPECT_EQ(board.size(), QSize(709, 479));

    rig.deal();
    // One miss and four pairs make 5 turns with 1 miss; 47.5 seconds is told as the whole 47.
    rig.miss();
    rig.clock.now += 47.5;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("じかん　４７びょう"));
    EXPECT_THAT(resultText(board), HasSubstr("かいすう　５かい（はずれ　１かい）"));
    EXPECT_THAT(resultText(board), HasSubstr("はじめての きろく！"));
    // The records must be fully written before the file is read back and compared.
    rig.keptRecords->finishWriting();
    EXPECT_EQ(loadRecords(*rig.records.file).records, rig.records.records);
    EXPECT_EQ(rig.records.records.best(contentDigest(rig.settings.cards), 8)->seconds, 47);

    click(control(&board, "againButton"));
    // This game has 4 turns, fewer than 5, but takes 60 seconds, slower than 47, so only the
    // fewest-turns record is told.
    rig.clock.now += 60;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("いままでで いちばん すくない かいすう！"));

    rig.deal();
    rig.miss();
    rig.miss();
    // Two misses make 6 turns but take 10 seconds, which beats 47, so this is the fastest record.
    rig.clock.now += 10;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_THAT(resultText(board), HasSubstr("いままでで いちばん はやい！"));
    rig.deal();
    rig.miss();
    rig.clock.now += 30;
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    // This game sets no record, 30 seconds and 5 turns, so the result tells the bests: 10 seconds
    // from one game and 4 turns from another.
    EXPECT_THAT(resultText(board), HasSubstr("いちばんは １０びょう、４かい"));
    EXPECT_TRUE(rig.dialogs.messages.empty());
}

TEST(BoardWindowPlayers, RecordsThatCannotBeKeptAreSaidSo)
{
    testing::TempDir dir;
    PlayersRig rig(1);
    // A folder at the records path makes the write fail; the message may arrive later, hence the
    // wait below.
    std::filesystem::create_directories(dir.path() / "records.txt");  // a folder in the way
    rig.records.file = dir.path() / "records.txt";
    rig.deal();
    for (int pair = 0; pair < 4; ++pair)
        rig.findAPair();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.dialogs.messages.empty(); }));
    EXPECT_THAT(rig.dialogs.messages, ElementsAre("きろくを のこせませんでした。"));
}

TEST(BoardWindowPlayers, TheBoardGrowsBelowAndKeepsItsControlsWhereTheyWere)
{
    PlayersRig one(1);
    PlayersRig four(4);
    // Four players make the board 100 pixels taller, 579 against 479, and all the new room goes
    // below the designed area.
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
    // Starting again with the same one player keeps a one-player board; choosing two players and
    // starting gives a board for two.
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
    // Twenty deals of 8 cards showing more than 8 different faces proves the pairs are drawn from
    // the whole set, not only its first items.
    for (int deal = 0; deal < 20; ++deal) {
        rig.deal();
        for (int slot = 0; slot < 8; ++slot)
            dealt.insert(rig.board().board().face(slot).text);
    }
    EXPECT_GT(dealt.size(), 8u);
}

}  // namespace
}  // namespace numorika
