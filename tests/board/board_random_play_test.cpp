// Ten thousand random games through the board: clicks anywhere (the same
// card, cards already gone, hidden slots), clicks, deals and ticks during
// pauses, deals in the middle of games, the board laid out anew for another
// count or set, boards closed and opened again. The rules' invariants hold
// after every step. Games of one to four players, from the set's first
// pairs or from pairs chosen at random.
#include "board/board.h"
#include "board/pair_choice.h"
#include "board_fakes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace numorika {
namespace {

using testing::BoardFixture;

CardSet randomSet(std::mt19937& rng)
{
    CardSet cards;
    const int cardItems = 8 + 2 * int(rng() % 12);  // 8 .. 30
    for (int i = 0; i < cardItems; ++i) {
        // Some items empty, some texts shared between pairs.
        const int kind = int(rng() % 6);
        cards.items[i] = kind == 0 ? "" : "t" + std::to_string(kind == 1 ? 0 : i);
    }
    cards.items[cardItems] = "end";
    cards.items[cardItems + 1] = "title";
    cards.titleIndex = cardItems + 1;
    cards.title = "title";
    return cards;
}

// A count the set fills, as the title window's start checks it.
int randomCount(const CardSet& cards, std::mt19937& rng)
{
    const std::vector<int> counts = playableCounts(cards.titleIndex);
    return counts[rng() % counts.size()];
}

// The game's invariants, for a board whose game is gameCount cards of
// gameCards (0 when no game is being played).
void expectInvariants(const Board& board, const CardSet& gameCards, int gameCount, const std::string& where)
{
    for (int i = board.count(); i < kSetSize; ++i)
        ASSERT_FALSE(board.slot(i).visible) << where << ": slot " << i << " shown outside the layout";
    if (gameCount == 0)
        return;
    int visible = 0;
    int faceUp = 0;
    std::map<int, int> faceUpOfPair;
    std::map<int, int> slotsOfPair;
    std::map<int, int> hiddenOfPair;
    for (int i = 0; i < gameCount; ++i) {
        const CardSlot& slot = board.slot(i);
        const Face& face = board.face(i);
        ASSERT_LT(face.pair, board.pairsMixed() ? pairsToChooseFrom(gameCards, gameCount) : gameCount / 2)
            << where << ": the end marker or the title dealt";
        ASSERT_TRUE(face.text == gameCards.items[2 * face.pair] || face.text == gameCards.items[2 * face.pair + 1])
            << where << ": slot " << i << " holds no card of its pair";
        ++slotsOfPair[face.pair];
        if (!slot.visible) {
            ++hiddenOfPair[face.pair];
            continue;
        }
        ++visible;
        if (board.firstPick() == i) {
            ASSERT_EQ(slot.caption, face.text) << where << ": first card of the turn face down";
        } else if (!board.isPausing()) {
            ASSERT_EQ(slot.caption, "") << where << ": slot " << i << " left face up";
        } else if (!slot.caption.empty()) {
            ASSERT_EQ(++faceUp, 1) << where << ": more than two cards face up";
        }
        if (!slot.caption.empty())
            ++faceUpOfPair[face.pair];
    }
    for (const auto& [pair, slots] : slotsOfPair)
        ASSERT_EQ(slots, 2) << where << ": pair " << pair << " dealt " << slots << " times";
    for (const auto& [pair, hidden] : hiddenOfPair)
        ASSERT_EQ(hidden, 2) << where << ": pair " << pair << " left the table without its partner";
    ASSERT_EQ(board.pairsLeft() * 2, visible) << where;
    const Turns& turns = board.turns();
    int found = 0;
    for (int player = 0; player < turns.players(); ++player)
        found += turns.pairsOf(player);
    ASSERT_EQ(found, gameCount / 2 - board.pairsLeft()) << where << ": pairs found and kept differ";
    ASSERT_EQ(turns.turns(), turns.misses() + found) << where;
    ASSERT_LT(turns.current(), turns.players()) << where;
    ASSERT_EQ(board.winShown(), board.pairsLeft() == 0) << where;
    // The clock stops as the last pair is found, before the pause that shows it.
    const bool lastPairShowing = board.isPausing() && board.pairsLeft() == 1 && faceUpOfPair.size() == 1;
    ASSERT_EQ(board.clockRunning(), !board.winShown() && !lastPairShowing) << where;
}

// A new board for a game of one to four players, mixed or not.
std::unique_ptr<BoardFixture> openBoard(const CardSet& cards, int count, std::mt19937& rng)
{
    auto f = std::make_unique<BoardFixture>(rng());
    f->open(cards, count);
    f->board.setPlayers(1 + int(rng() % 4));
    f->board.setPairsMixed(rng() % 2);
    return f;
}

TEST(BoardRandomPlay, InvariantsHoldThroughTenThousandGames)
{
    std::mt19937 rng(20261213);
    for (int game = 0; game < 10000; ++game) {
        CardSet cards = randomSet(rng);
        int count = randomCount(cards, rng);
        auto f = openBoard(cards, count, rng);
        f->board.deal();
        // The game being played: dealt from the set and count laid out when
        // its deal was taken, which a deal's new start time tells.
        CardSet gameCards = cards;
        int gameCount = count;
        double dealtAt = f->board.startTime();
        for (int step = 0; step < 60; ++step) {
            const std::string where = "game " + std::to_string(game) + " step " + std::to_string(step);
            f->clock.now += 0.01;
            const unsigned action = rng() % 100;
            if (action < 70) {
                f->board.turnCard(int(rng() % kSetSize));
            } else if (action < 82) {
                f->board.endPause();
            } else if (action < 90) {
                f->clock.now += 0.2;
                f->board.tick();
            } else if (action < 95) {
                f->board.deal();
            } else if (action < 98) {
                // The title window's start: maybe another set, maybe another count.
                const CardSet next = rng() % 2 ? randomSet(rng) : cards;
                const int nextCount = randomCount(next, rng);
                if (nextCount != count || next != cards)
                    gameCount = 0;
                f->board.layOut(next, nextCount);
                cards = next;
                count = nextCount;
            } else {
                // The board closed and opened again.
                f = openBoard(cards, count, rng);
                f->board.deal();
                dealtAt = -1;
            }
            if (f->board.startTime() != dealtAt) {
                dealtAt = f->board.startTime();
                gameCards = cards;
                gameCount = count;
            }
            expectInvariants(f->board, gameCards, gameCount, where);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace numorika
