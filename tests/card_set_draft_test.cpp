// The card-set editor's model: changing a set, writing it in the game's
// format, and saving it without ever losing the old file.
#include "cards/card_set_draft.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <tuple>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;

using testing::contents;
using testing::filesIn;

PairedSet animals()
{
    return {"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"とり", "鳥"}, {"うま", "馬"}}};
}

CardSetFile readBack(const std::filesystem::path& path)
{
    CardSetReading reading = readCardSetFile(path);
    if (!reading.cards)
        ADD_FAILURE() << "refused, error " << int(*reading.error);
    return reading.cards.value_or(CardSetFile{});
}

TEST(CardSetFileBytes, OneLineOfItemsEndAndTitleInEitherEncoding)
{
    // The same one line serves both encodings and ends in a newline; the UTF-8 file differs only
    // by the three-byte UTF-8 byte order mark in front, and the Cp932 file has none.
    const std::string text = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\n";
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Cp932), encodeCp932(text));
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Utf8), "\xEF\xBB\xBF" + text);
    // savingEncoding picks Cp932 for a set that Cp932 can hold, and UTF-8 once a card has a
    // character it cannot, as the wave dash below shows.
    EXPECT_EQ(savingEncoding(animals()), TextEncoding::Cp932);

    PairedSet waveDash = animals();
    waveDash.pairs[0].first = "いぬ〜";
    // No Cp932 bytes exist for this set, so the answer is nullopt rather than a lossy encoding.
    EXPECT_EQ(cardSetFileBytes(waveDash, TextEncoding::Cp932), std::nullopt);
    EXPECT_EQ(savingEncoding(waveDash), TextEncoding::Utf8);
}

// What the game makes of a file: its items up to the title, the title, the
// playable counts and the encoding.
void expectSameCards(const CardSetFile& read, const CardSetFile& original)
{
    EXPECT_EQ(read.titleIndex, original.titleIndex);
    EXPECT_EQ(read.title, original.title);
    EXPECT_EQ(read.items, original.items);
    // Compared through titleIndex alone, so a file read back must give the game the same choice of
    // how many pairs to deal.
    EXPECT_EQ(playableCounts(read.titleIndex), playableCounts(original.titleIndex));
}

TEST(CardSetDraft, EveryBundledSetReadsBackToTheSameCardsInBothEncodings)
{
    testing::TempDir dir;
    for (const auto& entry : std::filesystem::directory_iterator(NUMORIKA_DATA_DIR "/crdir")) {
        SCOPED_TRACE(entry.path().filename().string());
        const CardSetFile original = readBack(entry.path());
        const PairedSet set = pairedSet(original);
        for (TextEncoding encoding : {TextEncoding::Cp932, TextEncoding::Utf8}) {
            // value() throws if the set cannot be written in this encoding, so every bundled set
            // must fit both Cp932 and UTF-8.
            const CardSetFile read = readBack(dir.write("written.txt", cardSetFileBytes(set, encoding).value()));
            EXPECT_EQ(read.encoding, encoding);
            expectSameCards(read, original);
        }

        // Opened and saved without a change, through the editor's model.
        const auto copy = dir.path() / "copy.txt";
        std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::overwrite_existing);
        // value() throws when openDraft refuses the file; an unchanged draft still saves, and must
        // write the same cards.
        CardSetDraft draft = openDraft(copy).draft.value();
        EXPECT_EQ(draft.save(copy).result, SaveOutcome::Result::Saved);
        expectSameCards(readBack(copy), original);
    }
}

struct AwkwardCase {
    const char* name;
    std::string card;
    TextEncoding savedIn;
    friend void PrintTo(const AwkwardCase& c, std::ostream* os) { *os << c.name; }
};

class SavesAwkwardCard : public ::testing::TestWithParam<AwkwardCase> {};

TEST_P(SavesAwkwardCard, ReadsBackAsTyped)
{
    testing::TempDir dir;
    PairedSet set = animals();
    // Only the second card of the second pair changes, so each case tests one awkward card among
    // ordinary ones.
    set.pairs[1].second = GetParam().card;
    CardSetDraft draft(set);
    const SaveOutcome outcome = draft.save(dir.path() / "set.txt");
    ASSERT_EQ(outcome.result, SaveOutcome::Result::Saved) << "failure " << int(outcome.failure);
    EXPECT_EQ(outcome.encoding, GetParam().savedIn);
    const CardSetFile read = readBack(dir.path() / "set.txt");
    EXPECT_EQ(read.encoding, GetParam().savedIn);
    // The whole set must come back equal, including line breaks, tabs, blanks and a leading byte
    // order mark typed into a card.
    EXPECT_EQ(pairedSet(read), set);
}

// Cards that Cp932 holds exactly are saved in it; the rest go to UTF-8. "End" differs from the end
// marker only in case and stays an ordinary card in Cp932.
INSTANTIATE_TEST_SUITE_P(
    CardSetDraft, SavesAwkwardCard,
    ::testing::Values(AwkwardCase{"LineBreaksAndBlanks", "\r\nね　こ\n\t ", TextEncoding::Cp932},
                      AwkwardCase{"BackslashTildeAndHalfWidthKana", "\\~ｱ", TextEncoding::Cp932},
                      AwkwardCase{"FullWidthTildeAndCircledOne", "～①髙", TextEncoding::Cp932},
                      AwkwardCase{"WaveDashThatCodePage932WouldTurnIntoATilde", "〜", TextEncoding::Utf8},
                      AwkwardCase{"MinusSignAndYen", "−¥", TextEncoding::Utf8},
                      AwkwardCase{"Emoji", "🐱", TextEncoding::Utf8},
                      AwkwardCase{"ByteOrderMarkCharacter", "\xEF\xBB\xBFねこ", TextEncoding::Utf8},
                      AwkwardCase{"LooksLikeEnd", "End", TextEncoding::Cp932}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardSetDraft, RefusesToSaveASetWithAProblemThatChangesTheCardsAndSaysWhy)
{
    testing::TempDir dir;
    const auto path = dir.write("set.txt", "old");
    CardSetDraft draft(animals(), path);
    // A card holding the delimitar "、" and a card that is exactly "end" would each change the
    // cards read back, so both stop the save.
    draft.setCard(2, 1, "とり、鳥");
    draft.setCard(3, 0, "end");
    const SaveOutcome outcome = draft.save(path);
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Refused);
    const auto at = [](const SetProblem& p) { return std::tuple(p.kind, p.pair, p.side, p.item); };
    std::vector<std::tuple<ProblemKind, int, int, std::string>> stopping;
    std::transform(outcome.stoppingProblems.begin(), outcome.stoppingProblems.end(), std::back_inserter(stopping), at);
    // The stopping problems come in pair order, each with its kind, pair, side and offending item.
    EXPECT_THAT(stopping, ElementsAre(std::tuple(ProblemKind::DelimiterInItem, 2, 1, "とり、鳥"),
                                      std::tuple(ProblemKind::EndMarkerItem, 3, 0, "end")));
    EXPECT_EQ(problemsStoppingSave(draft.set()).size(), 2u);
    // A refused save leaves the file as it was and keeps the draft's changes.
    EXPECT_EQ(contents(path), "old");
    EXPECT_TRUE(draft.hasChanges());
}

struct FailureCase {
    const char* name;
    // Runs in the child just before its save, to set up the condition that makes the save fail.
    std::function<void(const std::filesystem::path& folder)> inTheChild;  // what makes the save fail
    SaveOutcome::Failure failure;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class FailedSave : public ::testing::TestWithParam<FailureCase> {};

// The save runs in a child process, limited as the case says, so that the
// limit leaves the test alone.
TEST_P(FailedSave, LeavesTheOldFileByteForByteAndNothingBeside)
{
    testing::TempDir dir;
    const std::string old = encodeCp932("あ、ア、い、イ、う、ウ、え、エ、end、もとの セット、\r\n").value();
    const auto path = dir.write("set.txt", old);
    // The folder is made writable before the fork so that only the case's own limit can make the
    // save fail.
    chmod(dir.path().c_str(), 0755);
    PairedSet longer = animals();
    // Filled to kMaxPairs so that the save writes far more than the 16 bytes the disk-full case
    // allows.
    longer.pairs.resize(kMaxPairs, CardPair{"ながい カード", "ながい カード"});

    // Only the child takes the limit or the lower privileges; it ends with _exit, so it neither
    // unwinds into the test nor destroys TempDir and its folder.
    const pid_t child = fork();
    if (child == 0) {
        GetParam().inTheChild(dir.path());
        CardSetDraft draft(longer, path);
        const SaveOutcome outcome = draft.save(path);
        // The file was there before, so the outcome must say so as well as naming the expected
        // failure.
        const bool told = outcome.failure == GetParam().failure && outcome.fileWasThere;
        _exit(outcome.result == SaveOutcome::Result::Failed && told ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // The child may have left the folder read-only; it is made writable again so that TempDir can
    // remove it.
    chmod(dir.path().c_str(), 0755);
    // Exit status 0 means the child saw the expected failure; 1 means another outcome and 2 means
    // it could not drop root.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(contents(path), old);
    // Besides the old file keeping its bytes, no temporary or partial file may be left in the
    // folder.
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

// Root writes anywhere, so it becomes nobody, who may not write the folder.
void readOnlyFolder(const std::filesystem::path& folder)
{
    chmod(folder.c_str(), 0555);
    // The group is given up before the user, because once setuid drops root, setgid is no longer
    // allowed.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

// Writes stop after a few bytes, as on a full disk.
void limitFileSize(const std::filesystem::path&)
{
    // Writing past RLIMIT_FSIZE raises SIGXFSZ, which would kill the child; ignored, the write
    // fails with an error instead, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
}

INSTANTIATE_TEST_SUITE_P(CardSetDraft, FailedSave,
                         ::testing::Values(FailureCase{"ReadOnlyFolder", readOnlyFolder, SaveOutcome::Failure::NotWritable},
                                           FailureCase{"DiskFull", limitFileSize, SaveOutcome::Failure::DiskFull}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardSetDraft, SavingBesideAFileSaysTheFolderIsNotThere)
{
    testing::TempDir dir;
    // The parent of set.txt is a regular file, so no folder exists there.
    const auto notAFolder = dir.write("file", "x");
    CardSetDraft draft(animals());
    const SaveOutcome outcome = draft.save(notAFolder / "set.txt");
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure, SaveOutcome::Failure::NoSuchFolder);
    EXPECT_FALSE(outcome.fileWasThere);
    // A failed save to a new place does not give the draft a path.
    EXPECT_EQ(draft.path(), "");
}

TEST(CardSetDraft, ASavedFileKeepsTheOldFilesPermissions)
{
    testing::TempDir dir;
    const auto path = dir.write("set.txt", "old");
    chmod(path.c_str(), 0640);
    CardSetDraft draft(animals(), path);
    ASSERT_EQ(draft.save(path).result, SaveOutcome::Result::Saved);
    struct stat saved;
    ASSERT_EQ(stat(path.c_str(), &saved), 0);
    // The mask keeps the permission bits and drops the file-type bits of st_mode.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);

    // The umask is fixed at 022 so the new file's mode does not hang on the runner's mask; it is
    // put back right after the save.
    const mode_t mask = umask(022);
    ASSERT_EQ(draft.save(dir.path() / "new.txt").result, SaveOutcome::Result::Saved);
    umask(mask);
    ASSERT_EQ(stat((dir.path() / "new.txt").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0644u);
}

// Traced: いぬ ねこ とり うま; move 0 to 2 gives ねこ とり いぬ うま; move 3 to 1 gives ねこ うま とり いぬ; insert at 1,
// fill its second card, remove pair 3 (とり), giving the four expected.
TEST(CardSetDraft, AddsRemovesAndMovesPairsUpToFifteen)
{
    CardSetDraft draft(animals());
    EXPECT_FALSE(draft.hasChanges());
    draft.movePair(0, 2);
    draft.movePair(3, 1);
    EXPECT_TRUE(draft.hasChanges());
    ASSERT_TRUE(draft.insertPair(1));
    draft.setCard(1, 1, "あたらしい");
    draft.removePair(3);
    const auto firsts = [&] {
        std::vector<std::string> cards;
        for (const CardPair& pair : draft.set().pairs)
            cards.push_back(pair.first + "/" + pair.second);
        return cards;
    };
    EXPECT_THAT(firsts(), ElementsAre("ねこ/猫", "/あたらしい", "うま/馬", "いぬ/犬"));

    // insertPair returns true until kMaxPairs pairs are held; at that count it returns false and
    // adds nothing.
    while (!draft.isFull())
        ASSERT_TRUE(draft.insertPair(0));
    EXPECT_EQ(draft.set().pairs.size(), std::size_t(kMaxPairs));
    EXPECT_FALSE(draft.insertPair(0));
    EXPECT_EQ(draft.set().pairs.size(), std::size_t(kMaxPairs));
}

// Each edit is a change: closing asks about it, and 「あそぶ」 saves it first.
TEST(CardSetDraft, EveryEditIsAChange)
{
    // Each edit is applied to a fresh draft, so each one alone must count as a change.
    const std::vector<std::pair<const char*, std::function<void(CardSetDraft&)>>> edits = {
        {"title", [](CardSetDraft& draft) { draft.setTitle("どうぶつ 2"); }},
        {"card", [](CardSetDraft& draft) { draft.setCard(0, 1, "イヌ"); }},
        {"pair added", [](CardSetDraft& draft) { draft.insertPair(2); }},
        {"pair removed", [](CardSetDraft& draft) { draft.removePair(1); }},
        {"pair moved", [](CardSetDraft& draft) { draft.movePair(0, 3); }},
    };
    for (const auto& [name, edit] : edits) {
        CardSetDraft draft(animals());
        edit(draft);
        EXPECT_TRUE(draft.hasChanges()) << name;
    }
}

TEST(CardSetDraft, ChangesLastUntilASaveThatSucceeds)
{
    testing::TempDir dir;
    CardSetDraft draft(animals());
    draft.setTitle("どうぶつ 2");
    EXPECT_TRUE(draft.hasChanges());
    // The folder "no" does not exist, so the save fails and the changes stay.
    EXPECT_EQ(draft.save(dir.path() / "no" / "set.txt").result, SaveOutcome::Result::Failed);
    EXPECT_TRUE(draft.hasChanges());
    EXPECT_EQ(draft.save(dir.path() / "set.txt").result, SaveOutcome::Result::Saved);
    EXPECT_FALSE(draft.hasChanges());
    EXPECT_EQ(draft.path(), dir.path() / "set.txt");
    // Moving a pair onto its own place is no change.
    draft.movePair(1, 1);
    EXPECT_FALSE(draft.hasChanges());
}

TEST(OpenDraft, ReadsASetRefusesWhatTheGameRefusesAndStartsANewOneWhereNoFileIs)
{
    testing::TempDir dir;
    const auto good = dir.writeCp932("good.txt", "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、");
    const DraftOpening opened = openDraft(good);
    ASSERT_TRUE(opened.draft);
    EXPECT_EQ(opened.draft->set(), animals());
    EXPECT_EQ(opened.draft->path(), good);
    EXPECT_FALSE(opened.isNewFile);
    EXPECT_FALSE(opened.draft->hasChanges());

    // A single item before end cannot make pairs, and openDraft refuses the file with the error
    // the game would give.
    const DraftOpening refused = openDraft(dir.write("odd.txt", "a、end、t、"));
    EXPECT_FALSE(refused.draft);
    EXPECT_EQ(refused.error, CardSetError::OddEndMarker);

    // No file at this path: the draft starts empty but already holds the path, marked as a new
    // file.
    const DraftOpening fresh = openDraft(dir.path() / "new.txt");
    ASSERT_TRUE(fresh.draft);
    EXPECT_EQ(fresh.draft->set(), PairedSet{});
    EXPECT_EQ(fresh.draft->path(), dir.path() / "new.txt");
    EXPECT_TRUE(fresh.isNewFile);
}

}  // namespace
}  // namespace numorika
