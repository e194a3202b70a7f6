/*
 * Tests the game-record code: a digest of a card set's content, a table of best times and turn
 * counts kept per digest and card count, that table's text form, and loading and saving it as a
 * file. Card sets are read the way the title window reads them, through readCardSetFile and
 * adoptCardSet. Records are entered directly, or from a board played to its win in a BoardFixture.
 * The damaged-text cases each change one thing in kGoodRecords, so each failure points to one
 * parse rule.
 */
#include "board/game_records.h"
#include "board_fakes.h"
#include "cards/card_set_reader.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cstdio>

#include <sys/stat.h>

namespace numorika {
namespace {

using testing::BoardFixture;
using testing::cardSetOf;
using testing::numberedItems;
using testing::TempDir;
using testing::contents;

// The set in a card-set file, as the title window takes it.
CardSet setIn(const std::filesystem::path& file)
{
    const CardSetReading reading = readCardSetFile(file);
    CardSet cards;
    // A failed reading leaves the set default-constructed instead of raising an error.
    if (reading.cards)
        adoptCardSet(cards, *reading.cards);
    return cards;
}

TEST(ContentDigest, FollowsTheSetsItemsAndTitleNotItsFile)
{
    TempDir dir;
    // Items are split at each ideographic comma and taken two by two as pairs; "end" is item 8, so
    // the title "どうぶつ" is item 9, which the assertion below checks.
    const std::string set = "いぬ、わんわん、ねこ、にゃあ、うし、もう、ぶた、ぶう、end、どうぶつ、";
    const CardSet first = setIn(dir.writeCp932("a.txt", set));
    // The same text under another file name must give the same digest, so the file name is not
    // part of it.
    const CardSet renamed = setIn(dir.writeCp932("b.txt", set));
    ASSERT_EQ(first.titleIndex, 9);
    const std::string digest = contentDigest(first);
    EXPECT_EQ(digest, contentDigest(renamed));
    EXPECT_EQ(digest.size(), 16u);
    // The digest is exactly 16 lowercase hexadecimal characters.
    EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos) << digest;

    // Each edit changes one thing: an item's text, the title, where a comma falls (the third edit
    // has the same characters, moved across a boundary), the order of two pairs, and an added
    // pair.
    for (const char* edited : {
             "いぬ、わんわん、ねこ、にゃー、うし、もう、ぶた、ぶう、end、どうぶつ、",
             "いぬ、わんわん、ねこ、にゃあ、うし、もう、ぶた、ぶう、end、どうぶつえん、",
             "いぬわ、んわん、ねこ、にゃあ、うし、もう、ぶた、ぶう、end、どうぶつ、",
             "ねこ、にゃあ、いぬ、わんわん、うし、もう、ぶた、ぶう、end、どうぶつ、",
             "いぬ、わんわん、ねこ、にゃあ、うし、もう、ぶた、ぶう、うま、ひひん、end、どうぶつ、",
         })
        EXPECT_NE(contentDigest(setIn(dir.writeCp932("c.txt", edited))), digest) << edited;
}

TEST(ContentDigest, ASetWithoutEndMarkerIsAllItsItems)
{
    CardSet cards;
    for (int i = 0; i < kSetSize; ++i)
        cards.items[i] = "c" + std::to_string(i);
    const std::string digest = contentDigest(cards);
    // With no end marker, changing item 31 must still change the digest.
    cards.items[31] = "changed";
    EXPECT_NE(contentDigest(cards), digest);
}

TEST(GameRecords, AreBeatenOnlyByBetterGamesEachOnItsOwn)
{
    GameRecords records;
    const std::string set = "0123456789abcdef";
    // The first game for a digest and count is reported only as first, with no time or turns
    // beaten.
    const RecordsBeaten first = records.enter(set, 8, {40, 9});
    EXPECT_TRUE(first.first);
    EXPECT_FALSE(first.time || first.turns);

    struct Game {
        Record game;
        bool time, turns;
        Record best;
    };
    // Time and turns are compared on their own and only a strictly lower value beats one. {39, 10}
    // beats 40 s but not 9 turns, so the best becomes {39, 9}; {45, 8} then beats only the turns,
    // giving {39, 8}. The equal game {40, 9} beats nothing.
    for (const Game& g : {Game{{40, 9}, false, false, {40, 9}},
                          Game{{55, 12}, false, false, {40, 9}},
                          Game{{39, 10}, true, false, {39, 9}},
                          Game{{45, 8}, false, true, {39, 8}},
                          Game{{20, 5}, true, true, {20, 5}}}) {
        const RecordsBeaten beaten = records.enter(set, 8, g.game);
        EXPECT_FALSE(beaten.first);
        EXPECT_EQ(beaten.time, g.time) << g.game.seconds << "s " << g.game.turns;
        EXPECT_EQ(beaten.turns, g.turns) << g.game.seconds << "s " << g.game.turns;
        const auto best = records.best(set, 8);
        ASSERT_TRUE(best);
        EXPECT_EQ(best->seconds, g.best.seconds);
        EXPECT_EQ(best->turns, g.best.turns);
    }
    // Another count, another set: records of their own.
    EXPECT_FALSE(records.best(set, 10));
    EXPECT_FALSE(records.best("fedcba9876543210", 8));
    EXPECT_TRUE(records.enter(set, 10, {90, 30}).first);
    EXPECT_TRUE(records.enter("fedcba9876543210", 8, {90, 30}).first);
    EXPECT_EQ(records.best(set, 8)->seconds, 20);
}

TEST(GameRecords, OnlyAWonGameOfOnePlayerIsEntered)
{
    const CardSet cards = cardSetOf(numberedItems(8));
    for (int players = 1; players <= 4; ++players) {
        BoardFixture f;
        f.open(cards, 8);
        f.board.setPlayers(players);
        f.board.deal();
        GameRecords records;
        for (int slot = 0; slot < 8; ++slot)
            for (int other = slot + 1; other < 8; ++other)
                if (f.board.slot(slot).visible && f.board.face(other).pair == f.board.face(slot).pair) {
                    // This check also runs before the last pair, so even three matched pairs out
                    // of four do not count as a win.
                    EXPECT_FALSE(enterWonGame(records, f.board)) << "the game is not won yet";
                    f.clock.now += 5;
                    f.board.turnCard(slot);
                    f.board.turnCard(other);
                    // Each pair costs one turn and 5 s on the fake clock.
                    f.board.endPause();
                }
        ASSERT_TRUE(f.board.winShown());
        const auto beaten = enterWonGame(records, f.board);
        // With two to four players, a won game gives no result and nothing is entered.
        EXPECT_EQ(beaten.has_value(), players == 1) << players;
        if (players == 1) {
            EXPECT_TRUE(beaten->first);
            const auto best = records.best(contentDigest(cards), 8);
            ASSERT_TRUE(best);
            EXPECT_EQ(best->seconds, 20);  // four pairs, 5 s each
            // Four turns because every turn matched a pair and none missed.
            EXPECT_EQ(best->turns, 4);
        }
    }
}

TEST(GameRecords, ComeBackFromTheirText)
{
    GameRecords records;
    records.enter("0123456789abcdef", 8, {40, 9});
    records.enter("0123456789abcdef", 20, {400, 31});
    records.enter("ffffffffffffffff", 12, {0, 6});
    const auto back = GameRecords::fromText(records.text());
    ASSERT_TRUE(back);
    // An empty table also survives the round trip through its text.
    EXPECT_EQ(*back, records);
    EXPECT_EQ(GameRecords::fromText(GameRecords().text()), GameRecords());
}

class DamagedRecords : public ::testing::TestWithParam<std::string> {};

// A header with format version 1, then one line per record: digest, card count, seconds and turns
// separated by single spaces. Every line ends in a newline.
constexpr char kGoodRecords[] = "numorika-records 1\n0123456789abcdef 8 40 9\n";

TEST(DamagedRecordsTable, StartsFromAGoodFile)
{
    const auto records = GameRecords::fromText(kGoodRecords);
    ASSERT_TRUE(records);
    EXPECT_EQ(records->best("0123456789abcdef", 8)->seconds, 40);
}

TEST_P(DamagedRecords, AreNoRecords)
{
    EXPECT_FALSE(GameRecords::fromText(GetParam())) << GetParam();
}

// Each text breaks one rule: empty; header with no newline; version 2; missing final newline; junk
// after the version; three fields; five fields; uppercase hex; a 15-character digest; an odd count
// of 9; negative seconds; 3 turns for 8 cards, fewer than its 4 pairs; a stray letter in a number;
// a number too big; a double space; a blank line; and the same digest and count twice.
INSTANTIATE_TEST_SUITE_P(Texts, DamagedRecords,
                         ::testing::Values("", "numorika-records 1", "numorika-records 2\n",
                                           "numorika-records 1\n0123456789abcdef 8 40 9",
                                           "numorika-records 1x\n0123456789abcdef 8 40 9\n",
                                           "numorika-records 1\n0123456789abcdef 8 40\n",
                                           "numorika-records 1\n0123456789abcdef 8 40 9 1\n",
                                           "numorika-records 1\n0123456789ABCDEF 8 40 9\n",
                                           "numorika-records 1\n0123456789abcde 8 40 9\n",
                                           "numorika-records 1\n0123456789abcdef 9 40 9\n",
                                           "numorika-records 1\n0123456789abcdef 8 -1 9\n",
                                           "numorika-records 1\n0123456789abcdef 8 40 3\n",
                                           "numorika-records 1\n0123456789abcdef 8 4x0 9\n",
                                           "numorika-records 1\n0123456789abcdef 8 99999999999 9\n",
                                           "numorika-records 1\n0123456789abcdef  8 40 9\n",
                                           "numorika-records 1\n\n",
                                           "numorika-records 1\n0123456789abcdef 8 40 9\n0123456789abcdef 8 30 9\n"));

class RecordsFile : public ::testing::Test {
protected:
    TempDir dir;
    // The "records" folder does not exist yet, so the first save must make it.
    const std::filesystem::path path = dir.path() / "records" / "records.txt";
};

TEST_F(RecordsFile, MissingIsNoRecords)
{
    const LoadedRecords loaded = loadRecords(path);
    EXPECT_EQ(loaded.state, RecordsFileState::Missing);
    EXPECT_EQ(loaded.records, GameRecords());
}

TEST_F(RecordsFile, KeepsWhatWasSavedInAFolderMadeForIt)
{
    GameRecords records;
    records.enter("0123456789abcdef", 16, {71, 20});
    // saveRecords gives a false value when it succeeds.
    ASSERT_FALSE(saveRecords(records, path));
    records.enter("0123456789abcdef", 16, {60, 25});
    ASSERT_FALSE(saveRecords(records, path));
    const LoadedRecords loaded = loadRecords(path);
    EXPECT_EQ(loaded.state, RecordsFileState::Read);
    EXPECT_EQ(loaded.records, records);
    // Only the records file is left, so saving leaves no temporary or backup file in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1)
        << "something left beside the records";
}

TEST_F(RecordsFile, ADamagedFileIsSetAsideWithItsBytes)
{
    std::filesystem::create_directories(path.parent_path());
    // A bad record line, an empty file and a header with no newline are each set aside.
    for (const std::string damaged : {"numorika-records 1\nぐちゃぐちゃ\n", "", "さいしょ"}) {
        std::ofstream(path, std::ios::binary) << damaged;
        const LoadedRecords loaded = loadRecords(path);
        EXPECT_EQ(loaded.state, RecordsFileState::SetAside);
        EXPECT_EQ(loaded.records, GameRecords());
        EXPECT_FALSE(std::filesystem::exists(path));
        // The damaged file is moved within its own folder with its bytes unchanged, and nothing is
        // left at the records path.
        EXPECT_EQ(loaded.setAsideAs.parent_path(), path.parent_path());
        EXPECT_EQ(contents(loaded.setAsideAs), damaged);
    }
    // Three set aside, none over another.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 3);
    GameRecords records;
    records.enter("0123456789abcdef", 8, {10, 4});
    ASSERT_FALSE(saveRecords(records, path));
    EXPECT_EQ(loadRecords(path).records, records);
}

TEST_F(RecordsFile, NoPlainFileIsLeftAlone)
{
    // A folder at the records path reads as Unreadable and is left in place, and saving over it
    // reports failure.
    std::filesystem::create_directories(path);  // a folder where the file should be
    EXPECT_EQ(loadRecords(path).state, RecordsFileState::Unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(path));
    EXPECT_TRUE(saveRecords(GameRecords(), path));

    const std::filesystem::path pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // A FIFO likewise reads as Unreadable and stays a FIFO.
    EXPECT_EQ(loadRecords(pipe).state, RecordsFileState::Unreadable);
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
}

TEST_F(RecordsFile, ATooBigFileIsNoRecords)
{
    std::filesystem::create_directories(path.parent_path());
    // Records of sets enough to pass a megabyte, each its own.
    GameRecords many;
    // Records are added a thousand at a time until the text passes 1 << 20 bytes (1 MiB). Each
    // digest is the counter n printed as 16 hex digits.
    for (unsigned set = 0; many.text().size() <= (1 << 20); set += 1000)
        for (unsigned n = set; n < set + 1000; ++n) {
            char digest[17];
            std::snprintf(digest, sizeof digest, "%016x", n);
            many.enter(digest, 8, {40, 9});
        }
    ASSERT_TRUE(GameRecords::fromText(many.text()));
    ASSERT_FALSE(saveRecords(many, path));
    // The text parses and saves, so only its size on load makes it be set aside.
    EXPECT_EQ(loadRecords(path).state, RecordsFileState::SetAside);
}

}  // namespace
}  // namespace numorika
