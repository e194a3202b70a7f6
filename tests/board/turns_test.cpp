/*
 * Checks that a Turns object keeps the turn with the player on a pair and passes it to the next
 * player on a miss. It also checks the pairs counted for each player, the misses and the turns
 * taken, and that leaders() returns every player tied for the most pairs. Each case is a string of
 * letters fed in order, and any letter other than 'p' counts as a miss.
 */
#include "board/turns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// A game's turns as letters: p a pair found, m a miss.
struct TurnsCase {
    // The count given to the constructor; the cases with 0 and 5 expect it held to one and four
    // players.
    int players;
    std::string turns;
    int current;
    // Compared against turns.players() entries, so its length is the player count after that limit
    // is applied.
    std::vector<int> pairs;  // of each player
    int misses;
};

class TurnsTaken : public ::testing::TestWithParam<TurnsCase> {};

TEST_P(TurnsTaken, APairKeepsTheTurnAMissPassesIt)
{
    const TurnsCase& c = GetParam();
    Turns turns(c.players);
    // Each letter is applied in order and nothing is reset between letters, so later turns depend
    // on who holds the turn after the earlier ones.
    for (char turn : c.turns)
        turn == 'p' ? turns.pairFound() : turns.missed();
    EXPECT_EQ(turns.current(), c.current);
    std::vector<int> pairs;
    for (int player = 0; player < turns.players(); ++player)
        pairs.push_back(turns.pairsOf(player));
    EXPECT_THAT(pairs, ElementsAreArray(c.pairs));
    EXPECT_EQ(turns.misses(), c.misses);
    // turns() must count every call, pairs and misses alike; for "mmpmp" that is 5.
    EXPECT_EQ(turns.turns(), int(c.turns.size()));
}

// Example {2, "mpp", 1, {0, 2}, 1}: the miss passes the turn from player 0 to player 1, who keeps
// it through both pairs.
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
    // Four players start at player 0; "mpmpmpm" gives players 1, 2 and 3 one pair each and hands
    // the turn back to player 0.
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

// With no pairs found, every player ties on zero and leads, but only the two players of this game
// are listed.
TEST(TurnsOfTwoPlayers, OnlyThePlayersOfTheGameLead)
{
    Turns turns(2);
    turns.missed();
    turns.missed();
    EXPECT_THAT(turns.leaders(), ElementsAre(0, 1));
}

}  // namespace
}  // namespace numorika
