#include "board/board.h"
#include "board/board_layout.h"
#include "board/start_refusal.h"
#include "board_fakes.h"
#include "cards_on_board.h"
#include "services/current_directory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <random>
#include <vector>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::BoardFixture;
using testing::cardSetOf;
using testing::firstOnTable;
using testing::numberedItems;
using testing::partnerOf;
using namespace std::chrono_literals;

// Turns the two cards of a turn and lets its pause run out.
void turnPair(Board& board, int first, int second)
{
    board.turnCard(first);
    board.turnCard(second);
    board.endPause();
}

// Finds the next pair still on the table and turns its two cards.
void findNextPair(Board& board)
{
    const int first = firstOnTable(board);
    turnPair(board, first, partnerOf(board, first));
}

std::string cueName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

class BoardGame : public ::testing::Test {
protected:
    BoardFixture f;
    Board& board = f.board;
    const CardSet cards = cardSetOf(numberedItems(8));

    void SetUp() override { f.open(cards, 8); }
    std::vector<std::string> cues() const
    {
        std::vector<std::string> names;
        for (const std::string& path : f.sound.played)
            names.push_back(cueName(path));
        return names;
    }
};

TEST_F(BoardGame, PreparationShowsTheFirstCardsFaceUpAndTheTitleOnce)
{
    for (int i = 0; i < kSetSize; ++i) {
        EXPECT_EQ(board.slot(i).visible, i < 8) << i;
        EXPECT_EQ(board.slot(i).caption, i < 8 ? cards.items[i] : "") << i;
    }
    EXPECT_EQ(board.title(), "どうぶつ");
    EXPECT_EQ(board.clockText(), "0");
    EXPECT_FALSE(board.clockRunning());
}

TEST_F(BoardGame, ClicksBeforeTheFirstDealDoNothing)
{
    board.turnCard(3);
    EXPECT_EQ(board.slot(3).caption, "c3");
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_TRUE(f.pause.started.empty());
}

TEST_F(BoardGame, AWholeGameToTheWin)
{
    board.deal();
    EXPECT_EQ(board.pairsLeft(), 4);
    EXPECT_EQ(board.firstPick(), std::nullopt);
    EXPECT_TRUE(board.clockRunning());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(board.slot(i).caption, "");

    // The same card twice, as a child's double click: one card turned.
    board.turnCard(0);
    EXPECT_EQ(board.firstPick(), 0);
    EXPECT_EQ(board.slot(0).caption, board.face(0).text);
    board.turnCard(0);
    EXPECT_THAT(f.pause.started, ElementsAre());
    EXPECT_FALSE(board.isPausing());
    EXPECT_EQ(board.firstPick(), 0);
    EXPECT_THAT(cues(), ElementsAre("snd011.wav"));

    // Two cards of different pairs: both faces up during the pause, then face down.
    const int other = partnerOf(board, 0) == 1 ? 2 : 1;
    board.turnCard(other);
    EXPECT_THAT(f.pause.started, ElementsAre(800ms));
    EXPECT_EQ(board.slot(0).caption, board.face(0).text);
    EXPECT_EQ(board.slot(other).caption, board.face(other).text);
    board.endPause();
    EXPECT_EQ(board.slot(0).caption, "");
    EXPECT_EQ(board.slot(other).caption, "");
    EXPECT_TRUE(board.slot(0).visible && board.slot(other).visible);
    EXPECT_EQ(board.pairsLeft(), 4);

    // Every pair in turn: both faces up during the short pause, then both leave.
    for (int pairsLeft = 4; pairsLeft > 0; --pairsLeft) {
        EXPECT_FALSE(board.winShown());
        const int first = firstOnTable(board);
        const int second = partnerOf(board, first);
        f.sound.played.clear();
        board.turnCard(first);
        board.turnCard(second);
        EXPECT_EQ(f.pause.started.back(), 400ms);
        EXPECT_EQ(board.slot(second).caption, board.face(second).text);
        EXPECT_TRUE(board.slot(first).visible);
        board.endPause();
        EXPECT_FALSE(board.slot(first).visible);
        EXPECT_FALSE(board.slot(second).visible);
        EXPECT_EQ(board.pairsLeft(), pairsLeft - 1);
    }
    EXPECT_THAT(cues(), ElementsAre("snd011.wav", "snd011.wav", "snd031.wav", "やったね.wav"));
    EXPECT_TRUE(board.winShown());
    EXPECT_FALSE(board.clockRunning());
}

// A card clicked twice in a pause, as a double click, turns once after it.
TEST_F(BoardGame, ACardClickedTwiceInThePauseTurnsOnce)
{
    board.deal();
    const int partner = partnerOf(board, 0);
    const int miss = partner == 1 ? 2 : 1;
    const int third = partner == 3 || miss == 3 ? 4 : 3;
    board.turnCard(0);
    board.turnCard(miss);
    board.turnCard(third);
    board.turnCard(third);
    board.endPause();
    EXPECT_EQ(board.firstPick(), third);
    EXPECT_EQ(board.slot(third).caption, board.face(third).text);
    EXPECT_FALSE(board.isPausing());
}

// What the player is told of each turn: the first card, then a miss or a
// pair, in the order the cards turned, clicks in the pause too.
TEST_F(BoardGame, EachTurnedCardTellsHowItsTurnWent)
{
    const auto taken = [this] {
        std::vector<std::pair<int, TurnOutcome>> pairs;
        for (const CardTurned& card : board.takeTurnedCards())
            pairs.emplace_back(card.slot, card.outcome);
        return pairs;
    };
    board.deal();
    EXPECT_THAT(taken(), ElementsAre());
    const int partner = partnerOf(board, 0);
    const int miss = partner == 1 ? 2 : 1;
    board.turnCard(0);
    board.turnCard(miss);
    board.turnCard(0);  // waits for the pause
    EXPECT_THAT(taken(), ElementsAre(std::pair(0, TurnOutcome::FirstCard), std::pair(miss, TurnOutcome::Miss)));
    board.endPause();
    EXPECT_THAT(taken(), ElementsAre(std::pair(0, TurnOutcome::FirstCard)));
    board.turnCard(partner);
    EXPECT_THAT(taken(), ElementsAre(std::pair(partner, TurnOutcome::Pair)));
    board.endPause();
    for (int pairsLeft = 3; pairsLeft > 0; --pairsLeft) {
        const int first = firstOnTable(board);
        const int second = partnerOf(board, first);
        turnPair(board, first, second);
        EXPECT_THAT(taken(), ElementsAre(std::pair(first, TurnOutcome::FirstCard),
                                         std::pair(second, TurnOutcome::Pair)));
    }
    EXPECT_TRUE(board.winShown());
}

TEST_F(BoardGame, CardsMatchByPairNotByText)
{
    f.open(cardSetOf({"あ", "ア", "あ", "い", "う", "ウ", "え", "エ"}), 8);
    board.deal();
    int firstA = -1, secondA = -1;
    for (int i = 0; i < 8; ++i)
        if (board.face(i).text == "あ")
            (firstA < 0 ? firstA : secondA) = i;
    turnPair(board, firstA, secondA);
    EXPECT_EQ(f.pause.started.back(), 800ms);
    EXPECT_TRUE(board.slot(firstA).visible && board.slot(secondA).visible);
}

TEST_F(BoardGame, ADealInTheMiddleOfAGameBringsEverythingBack)
{
    board.deal();
    turnPair(board, 0, partnerOf(board, 0));
    board.turnCard(firstOnTable(board));  // half a turn
    f.clock.now += 12;
    board.tick();
    EXPECT_EQ(board.clockText(), "12");

    board.deal();
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(board.slot(i).visible);
        EXPECT_EQ(board.slot(i).caption, "");
    }
    EXPECT_EQ(board.firstPick(), std::nullopt);
    EXPECT_EQ(board.pairsLeft(), 4);
    EXPECT_EQ(board.startTime(), f.clock.now);
    board.tick();
    EXPECT_EQ(board.clockText(), "0");
}

TEST_F(BoardGame, ADealAfterAWinHidesTheWinAndRestartsTheClock)
{
    board.deal();
    for (int pair = 0; pair < 4; ++pair)
        findNextPair(board);
    ASSERT_TRUE(board.winShown());
    board.deal();
    EXPECT_FALSE(board.winShown());
    EXPECT_TRUE(board.clockRunning());
    EXPECT_EQ(board.pairsLeft(), 4);
}

TEST_F(BoardGame, ClockCountsWholeSecondsAndCheersOnceAtThirty)
{
    board.deal();
    std::vector<std::string> labels;
    std::string shownAtCheer;
    for (int tick = 1; tick <= 160; ++tick) {  // 32 seconds of 200 ms ticks
        f.clock.now += 0.2;
        board.tick();
        labels.push_back(board.clockText());
        if (shownAtCheer.empty() && !cues().empty())
            shownAtCheer = board.clockText();
    }
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[3], "0");
    EXPECT_EQ(labels[5], "1");
    EXPECT_EQ(labels.back(), "32");
    EXPECT_THAT(cues(), ElementsAre("がんばれ.wav"));
    EXPECT_EQ(shownAtCheer, "30");

    // A new deal after the thirtieth second cheers again in its own game.
    board.deal();
    for (int tick = 0; tick < 155; ++tick) {
        f.clock.now += 0.2;
        board.tick();
    }
    EXPECT_THAT(cues(), ElementsAre("がんばれ.wav", "がんばれ.wav"));
}

TEST_F(BoardGame, AGameWonBeforeThirtySecondsNeverCheers)
{
    board.deal();
    for (int pair = 0; pair < 4; ++pair) {
        findNextPair(board);
        f.clock.now += 5;
        board.tick();
    }
    const std::string shownAtWin = board.clockText();
    f.clock.now += 40;
    board.tick();
    EXPECT_EQ(board.clockText(), shownAtWin);
    EXPECT_EQ(std::count(f.sound.played.begin(), f.sound.played.end(), cuePath(Cue::KeepGoing, currentDirectory())), 0);
}

// The game's time is the number on the clock as the last pair is found,
// however late in its second the pair comes and however long it shows.
TEST_F(BoardGame, TheWinTellsTheSecondsTheClockShowedAtTheLastPair)
{
    board.deal();
    for (int pair = 0; pair < 3; ++pair)
        findNextPair(board);
    f.clock.now += 27.5;
    board.tick();
    EXPECT_EQ(board.clockText(), "27");
    f.clock.now += 0.45;  // the last pair's cards turn at 27.95 seconds
    const int first = firstOnTable(board);
    board.turnCard(first);
    board.turnCard(partnerOf(board, first));
    EXPECT_EQ(board.clockText(), "27");
    EXPECT_FALSE(board.clockRunning()) << "the pause that shows the last pair is no part of the game";
    f.clock.now += 0.4;
    board.tick();
    board.endPause();
    EXPECT_TRUE(board.winShown());
    EXPECT_EQ(board.wonInSeconds(), 27);
    EXPECT_EQ(board.clockText(), "27");
}

// While the two faces of a turn are up the board takes nothing: clicks,
// deals and ticks wait and are then taken in order, and only the cards
// still on the table take clicks.
TEST_F(BoardGame, WhatComesDuringThePauseWaitsAndFollowsInOrder)
{
    board.deal();
    const int first = 0, second = partnerOf(board, 0);
    const int third = second == 1 ? 2 : 1;
    board.turnCard(first);
    board.turnCard(second);
    board.turnCard(first);  // leaves with its pair before its turn comes
    board.turnCard(third);
    f.clock.now += 3;
    board.tick();
    board.tick();
    EXPECT_EQ(board.slot(third).caption, "");
    EXPECT_EQ(board.clockText(), "0");
    ASSERT_EQ(f.pause.started.size(), 1u);

    board.endPause();
    EXPECT_FALSE(board.slot(first).visible);
    EXPECT_EQ(board.firstPick(), third);
    EXPECT_EQ(board.slot(third).caption, board.face(third).text);
    EXPECT_EQ(board.clockText(), "3");
    EXPECT_EQ(board.pairsLeft(), 3);
}

// Each card is read aloud as it turns face up, a click that waited for the
// pause once it turns; nothing else is.
TEST_F(BoardGame, EachCardTurnedIsReadAloudWhenItTurns)
{
    board.turnCard(2);  // before the deal
    board.deal();
    const int first = 0, second = partnerOf(board, 0);
    const int third = second == 1 ? 2 : 1;
    board.turnCard(first);
    board.turnCard(second);
    board.turnCard(third);
    EXPECT_THAT(f.words.said, ElementsAre(board.face(first).text, board.face(second).text));
    board.endPause();
    board.turnCard(first);  // taken with its pair
    EXPECT_THAT(f.words.said,
                ElementsAre(board.face(first).text, board.face(second).text, board.face(third).text));
}

// A card's words not made by the time its turn's pause ends are never said:
// the cards are turned down or taken away then, and not before.
TEST_F(BoardGame, FacesNotYetSaidAreDroppedAsTheTurnsCardsLeave)
{
    board.deal();
    const int first = 0, second = partnerOf(board, 0);
    const int third = second == 1 ? 2 : 1;
    int fourth = third + 1;
    while (fourth == second || fourth == partnerOf(board, third))
        ++fourth;
    board.turnCard(third);
    board.turnCard(fourth);  // a miss
    EXPECT_TRUE(f.words.facesDroppedAfter.empty());
    board.endPause();
    board.turnCard(first);
    EXPECT_THAT(f.words.facesDroppedAfter, ElementsAre(2));
    board.turnCard(second);  // a pair
    EXPECT_THAT(f.words.facesDroppedAfter, ElementsAre(2));
    board.endPause();
    EXPECT_THAT(f.words.facesDroppedAfter, ElementsAre(2, 4));
}

TEST_F(BoardGame, ADealDuringThePauseComesAfterIt)
{
    board.deal();
    const int first = 0, second = partnerOf(board, 0);
    board.turnCard(first);
    board.turnCard(second);
    f.clock.now += 7;
    board.deal();
    EXPECT_EQ(board.startTime(), 1000);
    board.endPause();
    EXPECT_EQ(board.startTime(), 1007);
    EXPECT_EQ(board.pairsLeft(), 4);
    EXPECT_TRUE(board.slot(first).visible);
}

TEST_F(BoardGame, AClickThatWaitedCanStartTheNextPause)
{
    board.deal();
    const int other = partnerOf(board, 0) == 1 ? 2 : 1;
    board.turnCard(0);
    board.turnCard(other);                     // mismatch
    board.turnCard(0);
    board.turnCard(partnerOf(board, 0));    // a match, once its turn comes
    board.turnCard(other);                     // waits for the second pause
    board.endPause();
    EXPECT_TRUE(board.isPausing());
    EXPECT_EQ(f.pause.started, (std::vector{800ms, 400ms}));
    board.endPause();
    EXPECT_EQ(board.pairsLeft(), 3);
    EXPECT_EQ(board.firstPick(), other);
}

// Whatever the title window does meanwhile, an open board plays the count
// and the set it was laid out for.
TEST(BoardLayout, TheDealDealsTheCountAndSetOfTheLayout)
{
    BoardFixture f;
    const CardSet eight = cardSetOf(numberedItems(8), "small");
    f.open(eight, 8);
    f.board.deal();
    EXPECT_EQ(f.board.pairsLeft(), 4);
    for (int i = 8; i < kSetSize; ++i)
        EXPECT_FALSE(f.board.slot(i).visible) << i;
    std::vector<std::string> dealt;
    for (int i = 0; i < 8; ++i)
        dealt.push_back(f.board.face(i).text);
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, (std::vector<std::string>{"c0", "c1", "c2", "c3", "c4", "c5", "c6", "c7"}));
}

TEST(BoardLayout, ALayoutHidesEverySlotOutsideIt)
{
    BoardFixture f;
    const CardSet twenty = cardSetOf(numberedItems(20));
    f.open(twenty, 20);
    f.board.deal();
    f.board.layOut(twenty, 8);
    for (int i = 0; i < kSetSize; ++i)
        EXPECT_EQ(f.board.slot(i).visible, i < 8) << i;
}

// A game of 8 cards of a set of 20, dealt.
struct EightOfTwenty : BoardFixture {
    const CardSet twenty = cardSetOf(numberedItems(20));
    EightOfTwenty()
    {
        open(twenty, 8);
        board.deal();
    }
};

// What the board window tells a child who clicks a card before the deal.
TEST(BoardLayout, DealtFromTheDealUntilALayoutEndsTheGame)
{
    EightOfTwenty f;
    BoardFixture fresh;
    fresh.open(cardSetOf(numberedItems(8)), 8);
    EXPECT_FALSE(fresh.board.dealt());
    EXPECT_TRUE(f.board.dealt());
    f.board.layOut(f.twenty, 8);
    EXPECT_TRUE(f.board.dealt()) << "the same count keeps the game";
    f.board.layOut(f.twenty, 20);
    EXPECT_FALSE(f.board.dealt());
    f.board.deal();
    EXPECT_TRUE(f.board.dealt());
    for (int pair = 0; pair < 10; ++pair)
        findNextPair(f.board);
    EXPECT_TRUE(f.board.dealt()) << "a game won";
    f.board.layOut(cardSetOf(numberedItems(8)), 8);
    EXPECT_FALSE(f.board.dealt()) << "another set";
}

TEST(BoardLayout, AnotherCountEndsTheGameAndTheNextDealPlaysIt)
{
    EightOfTwenty f;
    f.board.turnCard(0);
    f.board.layOut(f.twenty, 20);
    EXPECT_FALSE(f.board.clockRunning());
    EXPECT_EQ(f.board.slot(0).caption, "");
    f.board.turnCard(1);
    EXPECT_EQ(f.board.slot(1).caption, "");

    f.board.deal();
    EXPECT_EQ(f.board.pairsLeft(), 10);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(f.board.slot(i).visible) << i;
    for (int pair = 0; pair < 10; ++pair)
        findNextPair(f.board);
    EXPECT_TRUE(f.board.winShown());
}

// The pause of a turn of the game that ended still runs out: it belongs to
// no card of the new layout.
TEST(BoardLayout, AnotherCountDuringAPauseForgetsThePause)
{
    EightOfTwenty f;
    f.board.turnCard(0);
    f.board.turnCard(partnerOf(f.board, 0));
    ASSERT_TRUE(f.board.isPausing());
    f.board.layOut(f.twenty, 20);
    EXPECT_FALSE(f.board.isPausing());
    const auto shown = [&] {
        std::vector<bool> visible;
        for (int i = 0; i < kSetSize; ++i)
            visible.push_back(f.board.slot(i).visible);
        return visible;
    };
    const std::vector<bool> shownBefore = shown();
    const std::size_t cuesBefore = f.sound.played.size();

    f.board.endPause();
    EXPECT_EQ(shown(), shownBefore);
    EXPECT_EQ(f.sound.played.size(), cuesBefore);
    f.board.deal();
    EXPECT_EQ(f.board.pairsLeft(), 10);
}

TEST(BoardLayout, TheSameSetAndCountKeepTheGame)
{
    BoardFixture f;
    f.open(cardSetOf(numberedItems(8)), 8);
    f.board.deal();
    f.board.turnCard(0);
    f.board.layOut(cardSetOf(numberedItems(8)), 8);
    EXPECT_TRUE(f.board.clockRunning());
    EXPECT_EQ(f.board.firstPick(), 0);
    EXPECT_EQ(f.board.slot(0).caption, f.board.face(0).text);
}

// The board never shows one set and deals another: laid out for another
// set, it ends the game and shows that set face up in file order, with its
// title, as a new board does.
TEST(BoardLayout, AnotherSetEndsTheGameAndLiesFaceUpWithItsTitle)
{
    for (const bool won : {false, true}) {
        SCOPED_TRACE(won);
        BoardFixture f;
        f.open(cardSetOf(numberedItems(8)), 8);
        f.board.deal();
        f.clock.now += 5;
        f.board.tick();
        if (won)
            for (int pair = 0; pair < 4; ++pair)
                findNextPair(f.board);
        else
            f.board.turnCard(0);
        f.board.layOut(cardSetOf({"a", "a", "b", "b", "c", "c", "d", "d", "e", "e"}, "new"), 10);
        EXPECT_FALSE(f.board.clockRunning());
        EXPECT_EQ(f.board.clockText(), "0");
        EXPECT_FALSE(f.board.winShown());
        EXPECT_EQ(f.board.firstPick(), std::nullopt);
        EXPECT_EQ(f.board.title(), "new");
        for (int i = 0; i < kSetSize; ++i) {
            EXPECT_EQ(f.board.slot(i).visible, i < 10) << i;
            EXPECT_EQ(f.board.slot(i).caption, i < 10 ? std::string(1, char('a' + i / 2)) : "") << i;
        }
        f.board.turnCard(0);
        EXPECT_EQ(f.board.slot(0).caption, "a");
        EXPECT_EQ(f.board.firstPick(), std::nullopt);
        f.board.deal();
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(f.board.face(i).text.size(), 1u) << i;
    }
}

TEST(BoardDeal, EveryDealIsAPermutationAndEveryItemReachesEverySlot)
{
    // Empty items too: each must land in a slot of its own.
    const std::vector<std::string> items = {"", "", "a", "b", "", "c", "d", "e"};
    std::map<std::pair<int, int>, int> itemInSlot;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        BoardFixture f(seed);
        f.open(cardSetOf(items), 8);
        f.board.deal();
        std::vector<int> pairs;
        for (int slot = 0; slot < 8; ++slot)
            pairs.push_back(f.board.face(slot).pair);
        std::sort(pairs.begin(), pairs.end());
        ASSERT_EQ(pairs, (std::vector{0, 0, 1, 1, 2, 2, 3, 3})) << "seed " << seed;
        for (int slot = 0; slot < 8; ++slot)
            for (int item = 0; item < 8; ++item)
                if (f.board.face(slot).text == items[item] && f.board.face(slot).pair == pairOf(item))
                    ++itemInSlot[{item, slot}];
    }
    for (int item = 0; item < 8; ++item)
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_GT((itemInSlot[{item, slot}]), 0) << "item " << item << " never in slot " << slot;
}

TEST(BoardDeal, AGameWithEmptyItemsCanBeWon)
{
    BoardFixture f(7);
    f.open(cardSetOf({"", "", "a", "b", "", "c", "d", "e"}), 8);
    f.board.deal();
    for (int pair = 0; pair < 4; ++pair)
        findNextPair(f.board);
    EXPECT_TRUE(f.board.winShown());
}

TEST(BoardLayout, SlotsLieOnTheGridOfTheirCount)
{
    EXPECT_EQ(slotGeometry(8, 5), (SlotGeometry{184, 272, 153, 180}));
    EXPECT_EQ(slotGeometry(10, 9), (SlotGeometry{568, 272, 128, 180}));
    EXPECT_EQ(slotGeometry(12, 11), (SlotGeometry{532, 346, 156, 120}));
    EXPECT_EQ(slotGeometry(16, 15), (SlotGeometry{532, 381, 156, 93}));
    EXPECT_EQ(slotGeometry(20, 19), (SlotGeometry{568, 381, 126, 93}));
    EXPECT_EQ(slotGeometry(20, 0), (SlotGeometry{16, 72, 126, 93}));
    EXPECT_EQ(slotGeometry(9, 0), std::nullopt);
}

// The arrow keys follow the rows and columns the cards lie in: with every
// card on the table, right is the next card along the line (at the line's
// end, the first of the next line) and down the card straight below.
TEST(ArrowKeys, FollowTheRowsAndColumnsOfEveryLayout)
{
    const auto everyCard = [](int) { return true; };
    for (int count : kCardCounts) {
        const int columns = layoutColumns(count).value();
        const int firstLeft = slotGeometry(count, 0)->left;
        for (int i = 0; i < count; ++i) {
            const SlotGeometry here = *slotGeometry(count, i);
            const auto right = slotToward(count, i, Direction::Right, everyCard);
            const auto down = slotToward(count, i, Direction::Down, everyCard);
            ASSERT_EQ(right.has_value(), i + 1 < count) << count << " cards, slot " << i;
            ASSERT_EQ(down.has_value(), i + columns < count) << count << " cards, slot " << i;
            if (right) {
                const SlotGeometry next = *slotGeometry(count, *right);
                if (i % columns == columns - 1) {
                    EXPECT_GT(next.top, here.top) << count << " cards, slot " << i;
                    EXPECT_EQ(next.left, firstLeft) << count << " cards, slot " << i;
                } else {
                    EXPECT_EQ(next.top, here.top) << count << " cards, slot " << i;
                    EXPECT_GT(next.left, here.left) << count << " cards, slot " << i;
                }
                EXPECT_EQ(slotToward(count, *right, Direction::Left, everyCard), i);
            }
            if (down) {
                EXPECT_EQ(slotGeometry(count, *down)->left, here.left) << count << " cards, slot " << i;
                EXPECT_GT(slotGeometry(count, *down)->top, here.top);
                EXPECT_EQ(slotToward(count, *down, Direction::Up, everyCard), i);
            }
        }
    }
    EXPECT_EQ(layoutColumns(9), std::nullopt);
    EXPECT_EQ(slotToward(9, 0, Direction::Right, everyCard), std::nullopt);
}

struct ArrowCase {
    Direction direction;
    int from;
    std::optional<int> to;
};

// Twelve cards, four a row; x marks the cards already taken:
//    0  x  2  3
//    4  x  x  7
//    8  x  x 11
TEST(ArrowKeys, SkipTakenCardsAndStopAtTheTablesEnds)
{
    const auto onTable = [](int slot) { return slot != 1 && slot != 5 && slot != 6 && slot != 9 && slot != 10; };
    for (const ArrowCase& c : {
             ArrowCase{Direction::Right, 0, 2},   // over a taken card
             ArrowCase{Direction::Right, 4, 7},   // over two
             ArrowCase{Direction::Right, 3, 4},   // on into the next row
             ArrowCase{Direction::Right, 11, std::nullopt},
             ArrowCase{Direction::Left, 2, 0},
             ArrowCase{Direction::Left, 8, 7},    // back into the row before
             ArrowCase{Direction::Left, 0, std::nullopt},
             ArrowCase{Direction::Down, 0, 4},
             ArrowCase{Direction::Down, 3, 7},
             ArrowCase{Direction::Down, 2, std::nullopt},  // nothing left below it
             ArrowCase{Direction::Down, 11, std::nullopt},
             ArrowCase{Direction::Up, 8, 4},
             ArrowCase{Direction::Up, 11, 7},
             ArrowCase{Direction::Up, 3, std::nullopt},
         })
        EXPECT_EQ(slotToward(12, c.from, c.direction, onTable), c.to)
            << "from " << c.from << " direction " << int(c.direction);
}

// However the cards have been taken, the keys reach every card left.
TEST(ArrowKeys, ReachEveryCardLeftFromAnyCard)
{
    std::mt19937 random(7);
    for (int round = 0; round < 300; ++round) {
        const int count = kCardCounts[round % kCardCounts.size()];
        std::vector<bool> left(count);
        for (int i = 0; i < count; ++i)
            left[i] = random() % 3 == 0;
        const auto onTable = [&left](int slot) { return bool(left[slot]); };
        const auto start = std::find(left.begin(), left.end(), true);
        if (start == left.end())
            continue;
        std::vector<bool> reached(count);
        std::vector<int> toVisit{int(start - left.begin())};
        reached[toVisit.back()] = true;
        while (!toVisit.empty()) {
            const int from = toVisit.back();
            toVisit.pop_back();
            for (Direction d : {Direction::Left, Direction::Right, Direction::Up, Direction::Down})
                if (const auto to = slotToward(count, from, d, onTable); to && !reached[*to]) {
                    ASSERT_TRUE(left[*to]) << "went to a taken card " << *to;
                    reached[*to] = true;
                    toVisit.push_back(*to);
                }
        }
        EXPECT_EQ(reached, left) << "round " << round;
    }
}

struct StartCase {
    const char* name;
    int cardItems;      // -1: no set read
    bool hasEndMarker;
    int count;
    std::optional<StartRefusal> refusal;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartChecks : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartChecks, RefuseWithTheirReason)
{
    const StartCase& c = GetParam();
    CardSet cards;
    if (c.cardItems >= 0 && c.hasEndMarker)
        cards = cardSetOf(numberedItems(c.cardItems));
    for (int i = 0; !c.hasEndMarker && i < c.cardItems; ++i)
        cards.items[i] = "c" + std::to_string(i);
    EXPECT_EQ(startRefusal(cards, c.count), c.refusal);
}

INSTANTIATE_TEST_SUITE_P(
    Board, StartChecks,
    ::testing::Values(
        StartCase{"NoSetRead", -1, false, 8, StartRefusal::NoCardSet},
        StartCase{"EnoughCards", 8, true, 8, std::nullopt},
        StartCase{"EndMarkerAndTitleAreNotCards", 8, true, 10, StartRefusal::TooFewCards},
        StartCase{"TenOfTen", 10, true, 10, std::nullopt},
        StartCase{"TooFewForTwenty", 16, true, 20, StartRefusal::TooFewCards},
        // Its count buttons are all grey: no count is filled without an end marker.
        StartCase{"NoEndMarker", 32, false, 8, StartRefusal::TooFewCards}),
    [](const auto& info) { return std::string(info.param.name); });

// A card on the table that is no partner of slot.
int strangerOf(const Board& board, int slot)
{
    for (int i = 0; i < board.count(); ++i)
        if (i != slot && board.slot(i).visible && board.face(i).pair != board.face(slot).pair)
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
