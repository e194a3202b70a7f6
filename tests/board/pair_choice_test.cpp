/*
 * Tests how the pairs for a deal are chosen. pairsToChooseFrom counts the pairs a set offers a
 * game of a given card count. With mixed pairs on, each deal draws whole pairs at random from the
 * whole set; with it off, the set's first pairs are dealt in order. dealtPairs checks every dealt
 * board against its set and returns the pair indexes used, which the tests compare or count over
 * many deals.
 */
#include "board/board.h"
#include "board/pair_choice.h"
#include "board_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace numorika {
namespace {

using testing::BoardFixture;
using testing::cardSetOf;
using testing::numberedItems;

// Every item is filled, so the set has no end marker.
CardSet noEndMarker()
{
    CardSet cards;
    for (int i = 0; i < kSetSize; ++i)
        cards.items[i] = "c" + std::to_string(i);
    return cards;
}

struct PoolCase {
    CardSet cards;
    int count;
    int pairs;
};

class PairsToChooseFrom : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PairsToChooseFrom, EveryPairBeforeTheEndMarkerOrTheGamesOwn)
{
    EXPECT_EQ(pairsToChooseFrom(GetParam().cards, GetParam().count), GetParam().pairs);
}

// 30 items offer 15 pairs whatever the count. 8 items with a 10-card game offer 5: the four item
// pairs plus the end marker and title as a fifth. Without an end marker, an 8-card game offers
// only its own 4.
INSTANTIATE_TEST_SUITE_P(Sets, PairsToChooseFrom,
                         ::testing::Values(PoolCase{cardSetOf(numberedItems(30)), 8, 15},
                                           PoolCase{cardSetOf(numberedItems(30)), 20, 15},
                                           PoolCase{cardSetOf(numberedItems(12)), 10, 6},
                                           PoolCase{cardSetOf(numberedItems(8)), 8, 4},
                                           // The end marker and the title dealt as a pair.
                                           PoolCase{cardSetOf(numberedItems(8)), 10, 5},
                                           PoolCase{noEndMarker(), 8, 4}));

// The set's pair each slot's card belongs to, checked to be one of its two
// items; every pair dealt whole.
std::multiset<int> dealtPairs(const Board& board, const CardSet& cards)
{
    std::multiset<int> pairs;
    for (int slot = 0; slot < board.count(); ++slot) {
        const Face& face = board.face(slot);
        // Pair p holds items 2p and 2p + 1, so a card of pair 3 must read as item 6 or item 7.
        EXPECT_TRUE(face.text == cards.items[2 * face.pair] || face.text == cards.items[2 * face.pair + 1])
            << "slot " << slot << " holds " << face.text << " as a card of pair " << face.pair;
        pairs.insert(face.pair);
    }
    for (int pair : pairs)
        EXPECT_EQ(pairs.count(pair), 2u) << "pair " << pair;
    std::set<std::string> texts;
    for (int slot = 0; slot < board.count(); ++slot)
        texts.insert(board.face(slot).text);
    // Distinct texts show that no item was dealt on two slots.
    EXPECT_EQ(texts.size(), std::size_t(board.count())) << "an item dealt twice";
    return pairs;
}

TEST(MixedPairs, EachDealTakesWholePairsFromTheWholeSetAnew)
{
    const CardSet cards = cardSetOf(numberedItems(30));
    BoardFixture f(7);
    f.open(cards, 8);
    f.board.setPairsMixed(true);
    std::set<std::multiset<int>> games;
    std::map<int, int> dealsOfPair;
    constexpr int kDeals = 3000;
    for (int deal = 0; deal < kDeals; ++deal) {
        f.board.deal();
        const std::multiset<int> pairs = dealtPairs(f.board, cards);
        ASSERT_EQ(pairs.size(), 8u);
        games.insert(pairs);
        for (int pair : std::set<int>(pairs.begin(), pairs.end()))
            ++dealsOfPair[pair];
        // Stops at the first failed deal so one fault does not repeat its messages over thousands
        // of deals.
        if (::testing::Test::HasFailure())
            return;
    }
    // More than 100 different pair sets over 3000 deals shows the draw changes from deal to deal.
    EXPECT_GT(games.size(), 100u) << "the same pairs deal after deal";
    // Each of the 15 pairs comes in 4 deals of 15: about 800 of 3000.
    ASSERT_EQ(dealsOfPair.size(), 15u);
    for (const auto& [pair, deals] : dealsOfPair) {
        EXPECT_GT(deals, 650) << "pair " << pair;
        EXPECT_LT(deals, 950) << "pair " << pair;
    }
}

TEST(MixedPairs, OffDealsTheFirstItemsOfTheSet)
{
    const CardSet cards = cardSetOf(numberedItems(30));
    BoardFixture f;
    f.open(cards, 10);
    f.board.setPairsMixed(true);
    // Turning mixing on and then off must give back the in-order choice: pairs 0 to 4 for 10
    // cards, on every deal.
    f.board.setPairsMixed(false);
    for (int deal = 0; deal < 20; ++deal) {
        f.board.deal();
        EXPECT_EQ(dealtPairs(f.board, cards), (std::multiset<int>{0, 0, 1, 1, 2, 2, 3, 3, 4, 4}));
    }
}

TEST(MixedPairs, ASetOfJustTheGamesPairsDealsThemAll)
{
    // A set of exactly four pairs leaves the mixed draw no other choice.
    const CardSet cards = cardSetOf(numberedItems(8));
    BoardFixture f;
    f.open(cards, 8);
    f.board.setPairsMixed(true);
    f.board.deal();
    EXPECT_EQ(dealtPairs(f.board, cards), (std::multiset<int>{0, 0, 1, 1, 2, 2, 3, 3}));
}

TEST(MixedPairs, AMixedGameIsPlayedToItsWin)
{
    const CardSet cards = cardSetOf(numberedItems(30));
    BoardFixture f(3);
    f.open(cards, 8);
    f.board.setPairsMixed(true);
    f.board.deal();
    const std::multiset<int> pairs = dealtPairs(f.board, cards);
    // Turning both slots of each pair in turn must win the game with no misses.
    for (int pair : std::set<int>(pairs.begin(), pairs.end()))
        for (int slot = 0; slot < 8; ++slot)
            if (f.board.face(slot).pair == pair) {
                f.board.turnCard(slot);
                f.board.endPause();
            }
    EXPECT_TRUE(f.board.winShown());
    EXPECT_EQ(f.board.turns().misses(), 0);
}

}  // namespace
}  // namespace numorika
