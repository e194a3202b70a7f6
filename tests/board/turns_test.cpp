#include "board/board.h"
#include "board/turns.h"
#include "board_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::BoardFixture;
using testing::cardSetOf;
using testing::numberedItems;

// A game's turns as letters: p a pair found, m a miss.
struct TurnsCase {
    int players;
    std::string turns;
    int current;
    std::vector<int> pairs;  // of each player
    int misses;
};

class TurnsTaken : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(TurnsTaken, APairKeepsTheTurnAMissPassesIt)
{
    const TurnsCase& c = GetParam();
    Turns turns(c.players);
    for (char turn : c.turns)
        turn == 'p' ? turns.pairFound() : turns.missed();
    EXPECT_EQ(turns.current(), c.current);
    std::vector<int> pairs;
    for (int player = 0; player < turns.players(); ++player)
        pairs.push_back(turns.pairsOf(player));
    EXPECT_THAT(pairs, ElementsAreArray(c.pairs));
    EXPECT_EQ(turns.misses(), c.misses);
    EXPECT_EQ(turns.turns(), int(c.turns.size()));
}

INSTANTIATE_TEST_SUITE_P(Games, TurnsTaken,
                         ::testing::Values(TurnsCase{1, "mpmp", 0, {2}, 2},
                                           TurnsCase{2, "", 0, {0, 0}, 0},
                                           TurnsCase{2, "pp", 0, {2, 0}, 0},
                                           TurnsCase{2, "mpmp", 0, {1, 1}, 2},
                                           TurnsCase{2, "mpp", 1, {0, 2}, 1},
                                           TurnsCase{3, "mmm", 0, {0, 0, 0}, 3},
                                           TurnsCase{3, "mmpmp", 0, {1, 0, 1}, 3},
                                           TurnsCase{4, "mmmpp", 3, {0, 0, 0, 2}, 3},
                                           TurnsCase{4, "mmmmp", 0, {1, 0, 0, 0}, 4},
                                           // No fewer than one player, no more than four.
                                           TurnsCase{0, "mp", 0, {1}, 1},
                                           TurnsCase{5, "mmmmp", 0, {1, 0, 0, 0}, 4}));

struct LeadersCase {
    std::string turns;  // of a game of four
    std::vector<int> leaders;
};

class GameEnd : public ::testing::TestWithParam<LeadersCase> {};

TEST_P(GameEnd, TheMostPairsWinAndATieIsADraw)
{
    Turns turns(4);
    for (char turn : GetParam().turns)
        turn == 'p' ? turns.pairFound() : turns.missed();
    EXPECT_THAT(turns.leaders(), ElementsAreArray(GetParam().leaders));
}

INSTANTIATE_TEST_SUITE_P(Games, GameEnd,
                         ::testing::Values(LeadersCase{"ppmpm", {0}},       // 2 1 0 0
                                           LeadersCase{"mppmpm", {1}},      // 0 2 1 0
                                           LeadersCase{"mmmpp", {3}},       // 0 0 0 2
                                           LeadersCase{"pmpmm", {0, 1}},    // 1 1 0 0
                                           LeadersCase{"mpmpmpmp", {0, 1, 2, 3}},
                                           LeadersCase{"mpmpmpm", {1, 2, 3}},  // 0 1 1 1
                                           LeadersCase{"", {0, 1, 2, 3}}));

TEST(TurnsOfTwoPlayers, OnlyThePlayersOfTheGameLead)
{
    Turns turns(2);
    turns.missed();
    turns.missed();
    EXPECT_THAT(turns.leaders(), ElementsAre(0, 1));
}

// Slot of the card that pairs with slot, among the dealt count.
int partnerOf(const Board& board, int slot)
{
    for (int i = 0; i < board.count(); ++i)
        if (i != slot && board.face(i).pair == board.face(slot).pair)
            return i;
    return -1;
}

// A card on the table that is no partner of slot.
int strangerOf(const Board& board, int slot)
{
    for (int i = 0; i < board.count(); ++i)
        if (i != slot && board.slot(i).visible && board.face(i).pair != board.face(slot).pair)
            return i;
    return -1;
}

int firstOnTable(const Board& board)
{
    for (int i = 0; i < board.count(); ++i)
        if (board.slot(i).visible)
            return i;
    return -1;
}

class PlayersOnTheBoard : public ::testing::Test {
protected:
    BoardFixture f;
    Board& board = f.board;

    void turnPair(int first, int second)
    {
        board.turnCard(first);
        board.turnCard(second);
        board.endPause();
    }
    void findAPair()
    {
        const int first = firstOnTable(board);
        turnPair(first, partnerOf(board, first));
    }
    void miss()
    {
        const int first = firstOnTable(board);
        turnPair(first, strangerOf(board, first));
    }
};

TEST_F(PlayersOnTheBoard, TwoPlayersTakeTurnsToTheEnd)
{
    f.open(cardSetOf(numberedItems(8)), 8);
    board.setPlayers(2);
    board.deal();
    EXPECT_EQ(board.turns().players(), 2);
    EXPECT_EQ(board.turns().current(), 0);

    miss();
    EXPECT_EQ(board.turns().current(), 1);
    findAPair();
    EXPECT_EQ(board.turns().current(), 1);
    // The same card twice, as a double click, is one card: the turn goes on
    // to its second card.
    const int doubleClicked = firstOnTable(board);
    board.turnCard(doubleClicked);
    board.turnCard(doubleClicked);
    EXPECT_FALSE(board.isPausing());
    EXPECT_EQ(board.turns().current(), 1);
    board.turnCard(strangerOf(board, doubleClicked));
    board.endPause();
    EXPECT_EQ(board.turns().current(), 0);
    findAPair();
    miss();
    findAPair();
    EXPECT_FALSE(board.winShown());
    findAPair();

    ASSERT_TRUE(board.winShown());
    EXPECT_EQ(board.turns().pairsOf(0), 1);
    EXPECT_EQ(board.turns().pairsOf(1), 3);
    EXPECT_EQ(board.turns().misses(), 3);
    EXPECT_EQ(board.turns().turns(), 7);
    EXPECT_THAT(board.turns().leaders(), ElementsAre(1));
}

TEST_F(PlayersOnTheBoard, HalfATurnIsNoTurn)
{
    f.open(cardSetOf(numberedItems(8)), 8);
    board.setPlayers(3);
    board.deal();
    board.turnCard(0);
    EXPECT_EQ(board.turns().turns(), 0);
    EXPECT_EQ(board.turns().current(), 0);
}

TEST_F(PlayersOnTheBoard, EachDealStartsAFreshGameOfTheChosenPlayers)
{
    f.open(cardSetOf(numberedItems(8)), 8);
    board.setPlayers(4);
    EXPECT_EQ(board.turns().players(), 4) << "before the first deal, at once";
    board.deal();
    miss();
    findAPair();
    board.setPlayers(2);
    EXPECT_EQ(board.turns().players(), 4) << "the game being played keeps its players";
    EXPECT_EQ(board.turns().current(), 1);

    board.deal();
    EXPECT_EQ(board.turns().players(), 2);
    EXPECT_EQ(board.turns().current(), 0);
    EXPECT_EQ(board.turns().pairsOf(1), 0);
    EXPECT_EQ(board.turns().turns(), 0);
    EXPECT_EQ(board.turns().misses(), 0);
}

TEST_F(PlayersOnTheBoard, TheWinKeepsTheGamesWholeSeconds)
{
    f.open(cardSetOf(numberedItems(8)), 8);
    board.deal();
    findAPair();
    f.clock.now += 41.9;
    board.tick();
    f.clock.now += 0.8;
    for (int pair = 1; pair < 4; ++pair) {
        EXPECT_EQ(board.wonInSeconds(), 0);
        findAPair();
    }
    EXPECT_EQ(board.wonInSeconds(), 42);
    board.deal();
    EXPECT_EQ(board.wonInSeconds(), 0);
}

}  // namespace
}  // namespace numorika
