/*
 * Drives a Board through its fakes: the face-up preparation, deals, matched and mismatched turns
 * with their pause lengths, the clock and its cheer, the randomness of the deal, slot layout,
 * settings carried across boards, refusals to start, and cue file paths. The helpers find pairs
 * through FaceKey, so the tests hold whatever order a seed deals.
 */
#include "board/board.h"
#include "board_fakes.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::BoardFixture;

// A set of cardItems card items, then "end" and a title.
void loadSet(Module1& shared, const std::vector<std::string>& items, const std::string& title = "どうぶつ")
{
    // Both arrays are cleared first so that loading a second set over the first leaves none of its
    // items behind.
    shared.CardText = {};
    shared.PairKey = {};
    int i = 0;
    for (const std::string& item : items)
        shared.CardText[i++] = item;
    shared.CardText[i++] = "end";
    shared.CardText[i] = title;
    // Each key is built from k / 2, so items 2k and 2k + 1 share a key; the "end" marker and the
    // title get keys too.
    for (int k = 0; k <= i; ++k)
        shared.PairKey[k] = numberText(k / 2, SignPosition::Blank);
    // The title sits at the index after "end", which is 9 for eight items.
    shared.TitleIndex = i;
    shared.SetTitle = title;
}

std::vector<std::string> numberedItems(int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("c" + std::to_string(i));
    return items;
}

// Slot of the card that pairs with slot, among the dealt count.
int partnerOf(const Board& board, int slot, int count)
{
    // Only the first count slots are searched, so keys left in higher slots by an earlier deal are
    // never found; -1 means no partner.
    for (int i = 0; i < count; ++i)
        if (i != slot && board.FaceKey()[i] == board.FaceKey()[slot])
            return i;
    return -1;
}

int firstVisible(const Board& board, int count)
{
    // The first slot still on the table, or -1 once every card has left.
    for (int i = 0; i < count; ++i)
        if (board.slot(i).visible)
            return i;
    return -1;
}

// Finds the next pair still on the table and turns its two cards.
void findNextPair(Board& board, int count)
{
    // Needs a pair still on the table and no first pick pending, or the two clicks do not form one
    // turn.
    const int first = firstVisible(board, count);
    board.Command1_Click(first);
    board.Command1_Click(partnerOf(board, first, count));
}

std::string cueName(const std::string& path)
{
    // Only the file name is kept, so expectations hold whatever the current directory is.
    return std::filesystem::path(path).filename().string();
}

class BoardGame : public ::testing::Test {
protected:
    BoardFixture f;
    Board& board = f.board;

    void SetUp() override
    {
        // The board is laid out but not dealt, so each test starts from the preparation view.
        loadSet(f.shared, numberedItems(8));
        board.Form_Load();
        board.layOut(8);
    }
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
        // Before the first deal the first eight slots show their items' texts face up; higher
        // slots are hidden and blank.
        EXPECT_EQ(board.slot(i).caption, i < 8 ? f.shared.CardText[i] : "") << i;
        EXPECT_EQ(board.slot(i).backColor, kDefaultCardColor);
    }
    EXPECT_EQ(board.startCaption(), "< どうぶつ > スタート");
    EXPECT_EQ(board.clockText(), "0");
    EXPECT_FALSE(board.clockRunning());
}

TEST_F(BoardGame, ClicksBeforeTheFirstDealDoNothing)
{
    // Before a deal a click leaves the face-up caption, plays no cue and records no pause.
    board.Command1_Click(3);
    EXPECT_EQ(board.slot(3).caption, "c3");
    EXPECT_TRUE(f.sound.played.empty());
    EXPECT_TRUE(f.pauseAndView.pauses.empty());
}

TEST_F(BoardGame, AWholeGameToTheWin)
{
    board.Command2_Click();
    EXPECT_EQ(board.PairsLeft(), 4);
    EXPECT_EQ(board.FirstPick(), NoPick);
    EXPECT_TRUE(board.clockRunning());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(board.slot(i).caption, "");

    // The same card twice: a mismatch, shown for the long pause.
    board.Command1_Click(0);
    EXPECT_EQ(board.FirstPick(), 0);
    EXPECT_EQ(board.slot(0).caption, board.FaceText()[0]);
    // Turning the same slot again is treated as a mismatch: the 200-unit pause records the face
    // shown, and afterwards the card is face down with no pick.
    board.Command1_Click(0);
    ASSERT_EQ(f.pauseAndView.pauses.size(), 1u);
    EXPECT_EQ(f.pauseAndView.pauses[0].units, 200);
    EXPECT_EQ(f.pauseAndView.pauses[0].captions[0], board.FaceText()[0]);
    EXPECT_EQ(board.slot(0).caption, "");
    EXPECT_EQ(board.FirstPick(), NoPick);

    // Two cards of different pairs: both faces seen during the pause, then face down.
    const int other = partnerOf(board, 0, 8) == 1 ? 2 : 1;
    board.Command1_Click(0);
    board.Command1_Click(other);
    EXPECT_EQ(f.pauseAndView.pauses.back().units, 200);
    EXPECT_EQ(f.pauseAndView.pauses.back().captions[0], board.FaceText()[0]);
    EXPECT_EQ(f.pauseAndView.pauses.back().captions[other], board.FaceText()[other]);
    EXPECT_EQ(board.slot(0).caption, "");
    EXPECT_EQ(board.slot(other).caption, "");
    EXPECT_TRUE(board.slot(0).visible && board.slot(other).visible);
    EXPECT_EQ(board.PairsLeft(), 4);

    // Every pair in turn: both faces seen during the short pause, then both leave.
    for (int pairsLeft = 4; pairsLeft > 0; --pairsLeft) {
        EXPECT_FALSE(board.winShown());
        const int first = firstVisible(board, 8);
        const int second = partnerOf(board, first, 8);
        // Cleared on every pass, so the cues checked after the loop are those of the last pair
        // alone.
        f.sound.played.clear();
        board.Command1_Click(first);
        board.Command1_Click(second);
        EXPECT_EQ(f.pauseAndView.pauses.back().units, 100);
        EXPECT_EQ(f.pauseAndView.pauses.back().captions[second], board.FaceText()[second]);
        EXPECT_FALSE(board.slot(first).visible);
        EXPECT_FALSE(board.slot(second).visible);
        EXPECT_EQ(board.PairsLeft(), pairsLeft - 1);
    }
    // Each of the two turns plays its own cue, then the pair cue, and the win adds the all-found
    // cue.
    EXPECT_THAT(cues(), ElementsAre("snd011.wav", "snd011.wav", "snd031.wav", "やったね.wav"));
    EXPECT_TRUE(board.winShown());
    EXPECT_FALSE(board.clockRunning());
}

TEST_F(BoardGame, CardsMatchByPairKeyNotByText)
{
    // Reloaded after the layout, so the deal uses these texts; the two "あ" items at 0 and 2 have
    // keys from 0 / 2 and 2 / 2, which differ.
    loadSet(f.shared, {"あ", "ア", "あ", "い", "う", "ウ", "え", "エ"});
    board.Command2_Click();
    int firstA = -1, secondA = -1;
    for (int i = 0; i < 8; ++i)
        if (board.FaceText()[i] == "あ")
            (firstA < 0 ? firstA : secondA) = i;
    board.Command1_Click(firstA);
    board.Command1_Click(secondA);
    EXPECT_EQ(f.pauseAndView.pauses.back().units, 200);
    EXPECT_TRUE(board.slot(firstA).visible && board.slot(secondA).visible);
}

TEST_F(BoardGame, ADealInTheMiddleOfAGameBringsEverythingBack)
{
    board.Command2_Click();
    const int first = 0, second = partnerOf(board, 0, 8);
    board.Command1_Click(first);
    board.Command1_Click(second);
    // A first pick is left pending so that the deal must clear it.
    board.Command1_Click(firstVisible(board, 8));  // half a turn
    f.clock.now += 12;
    board.Timer1_Timer();
    EXPECT_EQ(board.clockText(), "12");

    board.Command2_Click();
    for (int i = 0; i < 8; ++i) {
        EXPECT_TRUE(board.slot(i).visible);
        EXPECT_EQ(board.slot(i).caption, "");
    }
    EXPECT_EQ(board.FirstPick(), NoPick);
    EXPECT_EQ(board.PairsLeft(), 4);
    // The deal restarts the clock from the fake clock's present time, so a tick with no time
    // passing reads "0".
    EXPECT_EQ(board.StartTime(), f.clock.now);
    board.Timer1_Timer();
    EXPECT_EQ(board.clockText(), "0");
}

TEST_F(BoardGame, ADealAfterAWinHidesTheWinAndRestartsTheClock)
{
    board.Command2_Click();
    for (int pair = 0; pair < 4; ++pair)
        findNextPair(board, 8);
    ASSERT_TRUE(board.winShown());
    board.Command2_Click();
    EXPECT_FALSE(board.winShown());
    EXPECT_TRUE(board.clockRunning());
    EXPECT_EQ(board.PairsLeft(), 4);
}

TEST_F(BoardGame, ClockCountsWholeSecondsAndCheersOnceAtThirty)
{
    board.Command2_Click();
    std::vector<std::string> labels;
    // Ticks of 0.2 s: label 0 is taken at 0.2 s and label 3 at 0.8 s, both "0"; label 5 at 1.2 s
    // reads "1", so the text shows whole seconds.
    for (int tick = 1; tick <= 160; ++tick) {  // 32 seconds of 200 ms ticks
        f.clock.now += 0.2;
        board.Timer1_Timer();
        labels.push_back(board.clockText());
    }
    EXPECT_EQ(labels[0], "0");
    EXPECT_EQ(labels[3], "0");
    EXPECT_EQ(labels[5], "1");
    EXPECT_EQ(labels.back(), "32");
    // The ticks pass thirty seconds many times, but the cheer plays only once.
    EXPECT_THAT(cues(), ElementsAre("がんばれ.wav"));

    // A new deal after the thirtieth second cheers again in its own game.
    board.Command2_Click();
    // 155 ticks are 31 s in the new game, which crosses thirty seconds again.
    for (int tick = 0; tick < 155; ++tick) {
        f.clock.now += 0.2;
        board.Timer1_Timer();
    }
    EXPECT_THAT(cues(), ElementsAre("がんばれ.wav", "がんばれ.wav"));
}

TEST_F(BoardGame, AGameWonBeforeThirtySecondsNeverCheers)
{
    board.Command2_Click();
    for (int pair = 0; pair < 4; ++pair) {
        findNextPair(board, 8);
        f.clock.now += 5;
        board.Timer1_Timer();
    }
    // The win comes 20 s in, so no cheer is due, and the clock must stop, which the 40 s that
    // follow test.
    const std::string shownAtWin = board.clockText();
    f.clock.now += 40;
    board.Timer1_Timer();
    EXPECT_EQ(board.clockText(), shownAtWin);
    EXPECT_EQ(std::count(f.sound.played.begin(), f.sound.played.end(), cuePath(Cue::KeepGoing, currentDirectory())), 0);
}

TEST(BoardDeal, EveryDealIsAPermutationAndEveryItemReachesEverySlot)
{
    // Empty items too: each must land in a slot of its own.
    const std::vector<std::string> items = {"", "", "a", "b", "", "c", "d", "e"};
    // Counts how often each (item, slot) placement occurs over all the seeds.
    std::map<std::pair<int, int>, int> itemInSlot;
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        BoardFixture f(seed);
        loadSet(f.shared, items);
        f.board.Form_Load();
        f.board.Command2_Click();
        // Sorting removes the deal order, so the check is that the deal uses the set's first eight
        // keys as a whole.
        std::vector<std::string> keys(f.board.FaceKey().begin(), f.board.FaceKey().begin() + 8);
        std::vector<std::string> expected(f.shared.PairKey.begin(), f.shared.PairKey.begin() + 8);
        std::sort(keys.begin(), keys.end());
        ASSERT_EQ(keys, expected) << "seed " << seed;
        // An item is found in a slot by its text and its key together, because the empty texts
        // alone cannot tell the items apart.
        for (int slot = 0; slot < 8; ++slot)
            for (int item = 0; item < 8; ++item)
                if (f.board.FaceText()[slot] == items[item] && f.board.FaceKey()[slot] == f.shared.PairKey[item])
                    ++itemInSlot[{item, slot}];
    }
    // Over 2000 seeds, every item must have landed at least once in every one of the eight slots.
    for (int item = 0; item < 8; ++item)
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_GT((itemInSlot[{item, slot}]), 0) << "item " << item << " never in slot " << slot;
}

TEST(BoardDeal, AGameWithEmptyItemsCanBeWon)
{
    BoardFixture f(7);
    loadSet(f.shared, {"", "", "a", "b", "", "c", "d", "e"});
    f.board.Form_Load();
    f.board.Command2_Click();
    for (int pair = 0; pair < 4; ++pair)
        findNextPair(f.board, 8);
    EXPECT_TRUE(f.board.winShown());
}

TEST(BoardLayout, SlotsLieOnTheGridOfTheirCount)
{
    // Each call gives the geometry of one slot for a card count; 9 is not a count with a grid, so
    // it gets none.
    EXPECT_EQ(slotGeometry(8, 5), (SlotGeometry{184, 272, 153, 180}));
    EXPECT_EQ(slotGeometry(10, 9), (SlotGeometry{568, 272, 128, 180}));
    EXPECT_EQ(slotGeometry(12, 11), (SlotGeometry{532, 346, 156, 120}));
    EXPECT_EQ(slotGeometry(16, 15), (SlotGeometry{532, 381, 156, 93}));
    EXPECT_EQ(slotGeometry(20, 19), (SlotGeometry{568, 381, 126, 93}));
    EXPECT_EQ(slotGeometry(9, 0), std::nullopt);

    BoardFixture f;
    loadSet(f.shared, numberedItems(20));
    f.shared.CardCount = 20;
    f.board.Form_Load();
    f.board.layOut(20);
    // After layOut, slot geometry matches slotGeometry for that count and index; slot 0 lies at
    // the top left.
    EXPECT_EQ(f.board.slot(19).geometry, (SlotGeometry{568, 381, 126, 93}));
    EXPECT_EQ(f.board.slot(0).geometry, (SlotGeometry{16, 72, 126, 93}));
}

TEST(BoardSettings, LetterSizeReachesHiddenSlotsAndColourZeroChangesNothing)
{
    BoardFixture f;
    loadSet(f.shared, numberedItems(8));
    f.board.Form_Load();
    f.board.setLetterSize(20);
    f.board.setCardColor(0);
    // Slot 31 is hidden with eight cards, yet it takes the letter size.
    EXPECT_EQ(f.board.slot(31).fontSize, 20);
    // Colour 0 leaves the default card colour on the slots and is still stored as 0 in the shared
    // data.
    EXPECT_EQ(f.board.slot(31).backColor, kDefaultCardColor);
    EXPECT_EQ(f.shared.CardColor, 0u);

    f.board.setCardColor(rgb(255, 0, 0));
    EXPECT_EQ(f.board.slot(31).backColor, rgb(255, 0, 0));
    EXPECT_EQ(f.shared.CardColor, rgb(255, 0, 0));

    // The next board starts in that colour, at the default letter size.
    Board next(f.shared, BoardServices{f.clock, f.random, f.pauseAndView, f.cues});
    next.Form_Load();
    EXPECT_EQ(next.slot(0).backColor, rgb(255, 0, 0));
    EXPECT_EQ(next.slot(0).fontSize, kDefaultLetterSize);
}

struct StartCase {
    const char* name;
    // count is the card count asked for, and refusal is the expected message, or nullopt when the
    // game may start.
    int cardItems;      // -1: no set read
    bool hasEndMarker;
    int count;
    std::optional<std::string> refusal;
    friend void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }
};

class StartChecks : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartChecks, RefuseWithTheirMessage)
{
    const StartCase& c = GetParam();
    Module1 shared;
    // With an end marker the full set is loaded, with its end marker, title and keys.
    if (c.cardItems >= 0 && c.hasEndMarker)
        loadSet(shared, numberedItems(c.cardItems));
    // Without one, only the bare texts are written, so no "end", title or keys are present.
    for (int i = 0; !c.hasEndMarker && i < c.cardItems; ++i)
        shared.CardText[i] = "c" + std::to_string(i);
    shared.CardCount = std::int16_t(c.count);
    EXPECT_EQ(startRefusal(shared), c.refusal);
}

// Eight items plus end and title fill ten texts, yet a count of 10 is refused, so the end marker
// and the title are not counted as cards; 32 items with no marker are enough for 20.
INSTANTIATE_TEST_SUITE_P(
    Board, StartChecks,
    ::testing::Values(
        StartCase{"NoSetRead", -1, false, 8, "しゅるいをえらんでください。"},
        StartCase{"EnoughCards", 8, true, 8, std::nullopt},
        StartCase{"EndMarkerAndTitleAreNotCards", 8, true, 10, "データがたりません。"},
        StartCase{"TenOfTen", 10, true, 10, std::nullopt},
        StartCase{"TooFewForTwenty", 16, true, 20, "データがたりません。"},
        StartCase{"NoEndMarkerButItemsPresent", 32, false, 20, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundCues, PathIsTheCurrentDirectoryAndTheCueFile)
{
    EXPECT_EQ(cuePath(Cue::CardTurned, "/games"), "/games/snd011.wav");
    EXPECT_EQ(cuePath(Cue::PairFound, "/games"), "/games/snd031.wav");
    EXPECT_EQ(cuePath(Cue::KeepGoing, "/games"), "/games/がんばれ.wav");
    EXPECT_EQ(cuePath(Cue::AllFound, "/games"), "/games/やったね.wav");

    // Taken anew for every cue.
    const auto before = std::filesystem::current_path();
    testing::RecordingSound sound;
    CuePlayer player(sound);
    // The path changes with the working directory between the two cues, so it is read at each
    // PlayCue call, not when the player is built.
    std::filesystem::current_path("/tmp");
    player.PlayCue(Cue::PairFound);
    std::filesystem::current_path("/");
    player.PlayCue(Cue::PairFound);
    std::filesystem::current_path(before);
    EXPECT_THAT(sound.played, ElementsAre("/tmp/snd031.wav", "/snd031.wav"));
}

// The folder the game is in can be removed while it runs, or before its
// first cue: the cue then names only its file, which the sound output
// takes from the game's own sounds.
TEST(SoundCues, AFolderRemovedUnderTheGameLeavesTheBareFileName)
{
    testing::RecordingSound sound;
    CuePlayer player(sound);
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    // The directory is removed while it is still current, so currentDirectory() has nothing to
    // return and the cue path is the file name alone.
    std::filesystem::remove(dir.path());

    EXPECT_EQ(currentDirectory(), std::nullopt);
    player.PlayCue(Cue::AllFound);
    EXPECT_THAT(sound.played, ElementsAre("やったね.wav"));
}

}  // namespace
}  // namespace numorika
