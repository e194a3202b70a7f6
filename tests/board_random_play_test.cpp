// Thousands of random games through the board: clicks anywhere (the same
// card, cards already gone, hidden slots), deals in the middle of games,
// boards closed and opened again. The rules' invariants hold after every step.
#include "board/board.h"
#include "board_fakes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <random>

namespace numorika {
namespace {

using testing::BoardFixture;

void loadRandomSet(Module1& shared, std::mt19937& rng)
{
    shared.CardText = {};
    shared.PairKey = {};
    const int cardItems = 20 + 2 * int(rng() % 6);  // 20 .. 30
    for (int i = 0; i < cardItems; ++i) {
        // Some items empty, some texts shared between pairs.
        const int kind = int(rng() % 6);
        shared.CardText[i] = kind == 0 ? "" : "t" + std::to_string(kind == 1 ? 0 : i);
        shared.PairKey[i] = numberText(i / 2, SignPosition::Blank);
    }
    shared.CardText[cardItems] = "end";
    shared.CardText[cardItems + 1] = "title";
    shared.TitleIndex = cardItems + 1;
    shared.CardCount = std::int16_t(kCardCounts[rng() % kCardCounts.size()]);
}

// Checks the game's invariants for a board whose last deal had count cards.
void expectInvariants(const Board& board, int count, const std::string& where)
{
    int visible = 0;
    std::map<std::string, int> hiddenKeys;
    for (int i = 0; i < count; ++i) {
        const CardSlot& slot = board.slot(i);
        if (slot.visible) {
            ++visible;
            if (i == board.FirstPick())
                ASSERT_EQ(slot.caption, board.FaceText()[i]) << where;
            else
                ASSERT_EQ(slot.caption, "") << where << ": slot " << i << " left face up";
        } else {
            ++hiddenKeys[board.FaceKey()[i]];
        }
    }
    for (const auto& [key, hidden] : hiddenKeys)
        ASSERT_EQ(hidden % 2, 0) << where << ": key " << key << " left the table without its pair";
    ASSERT_EQ(board.PairsLeft() * 2, visible) << where;
    ASSERT_EQ(board.winShown(), board.PairsLeft() == 0) << where;
    ASSERT_EQ(board.clockRunning(), !board.winShown()) << where;
}

TEST(BoardRandomPlay, InvariantsHoldThroughThousandsOfGames)
{
    std::mt19937 rng(20261213);
    for (int game = 0; game < 3000; ++game) {
        auto f = std::make_unique<BoardFixture>(rng());
        loadRandomSet(f->shared, rng);
        f->board.Form_Load();
        f->board.layOut(f->shared.CardCount);
        f->board.Command2_Click();
        int count = f->shared.CardCount;
        for (int step = 0; step < 120; ++step) {
            const std::string where = "game " + std::to_string(game) + " step " + std::to_string(step);
            const unsigned action = rng() % 100;
            if (action < 85) {
                f->board.Command1_Click(int(rng() % kSetSize));
            } else if (action < 92) {
                f->clock.now += 0.2;
                f->board.Timer1_Timer();
            } else if (action < 97) {
                f->board.Command2_Click();
            } else {
                // The board closed and opened again, maybe for another count.
                const Module1 shared = f->shared;
                f = std::make_unique<BoardFixture>(rng());
                f->shared = shared;
                f->shared.CardCount = std::int16_t(kCardCounts[rng() % kCardCounts.size()]);
                f->board.Form_Load();
                f->board.layOut(f->shared.CardCount);
                f->board.Command2_Click();
                count = f->shared.CardCount;
            }
            expectInvariants(f->board, count, where);
            if (::testing::Test::HasFatalFailure())
                return;
        }
    }
}

}  // namespace
}  // namespace numorika
