// The card-set editor's model: changing a set, writing it in the game's
// format, and saving it without ever losing the old file.
#include "cards/card_set_draft.h"
#include "sample_sets.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <sys/stat.h>
#include <unistd.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;

using testing::contents;
using testing::filesIn;
using testing::limitFileSize;
using testing::readOnlyFolder;

// Four pairs and a title that fit code page 932; most tests here compare against it after a save
// or a read.
PairedSet animals()
{
    return {"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"とり", "鳥"}, {"うま", "馬"}}};
}

// A refused read adds a failure without stopping the test and gives back an empty CardSetFile.
CardSetFile readBack(const std::filesystem::path& path)
{
    CardSetReading reading = readCardSetFile(path);
    if (!reading.cards)
        ADD_FAILURE() << "refused, error " << int(*reading.error);
    return reading.cards.value_or(CardSetFile{});
}

TEST(CardSetFileBytes, OneLineOfItemsEndAndTitleInEachEncoding)
{
    // The expected layout: each card followed by 、, then end, then the title, then one line break.
    const std::string text = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\n";
    // Code page 932 gets no byte-order mark, UTF-8 gets EF BB BF, and each UTF-16 gets the mark
    // for its byte order.
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Cp932), encodeCp932(text));
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Utf8), "\xEF\xBB\xBF" + text);
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Utf16Le), "\xFF\xFE" + *encodeText(text, TextEncoding::Utf16Le));
    EXPECT_EQ(cardSetFileBytes(animals(), TextEncoding::Utf16Be), "\xFE\xFF" + *encodeText(text, TextEncoding::Utf16Be));
    // With no file encoding given, savingEncoding picks code page 932 when every character fits.
    EXPECT_EQ(savingEncoding(animals()), TextEncoding::Cp932);

    PairedSet waveDash = animals();
    waveDash.pairs[0].first = "いぬ〜";
    // cardSetFileBytes gives nullopt for the wave dash in code page 932, and savingEncoding falls
    // back to UTF-8.
    EXPECT_EQ(cardSetFileBytes(waveDash, TextEncoding::Cp932), std::nullopt);
    EXPECT_EQ(savingEncoding(waveDash), TextEncoding::Utf8);
}

// A set keeps the encoding of the file it came from, unless that is code
// page 932 and a character has no place in it.
TEST(CardSetFileBytes, SavingKeepsTheFilesOwnEncoding)
{
    PairedSet waveDash = animals();
    waveDash.pairs[0].first = "いぬ〜";
    // Each Unicode encoding is kept whether or not the text would also fit code page 932.
    for (TextEncoding own : {TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        EXPECT_EQ(savingEncoding(animals(), own), own);
        EXPECT_EQ(savingEncoding(waveDash, own), own);
    }
    EXPECT_EQ(savingEncoding(animals(), TextEncoding::Cp932), TextEncoding::Cp932);
    // Only a code page 932 file whose set no longer fits switches, and it switches to UTF-8.
    EXPECT_EQ(savingEncoding(waveDash, TextEncoding::Cp932), TextEncoding::Utf8);
}

// What the game makes of a file: its items up to the title, the title, the
// playable counts and the encoding.
void expectSameCards(const CardSetFile& read, const CardSetFile& original)
{
    // Compares what the game plays rather than bytes, since the written file may differ in
    // encoding and layout from the bundled one.
    EXPECT_EQ(read.titleIndex, original.titleIndex);
    EXPECT_EQ(read.title, original.title);
    EXPECT_EQ(read.items, original.items);
    EXPECT_EQ(playableCounts(read.titleIndex), playableCounts(original.titleIndex));
}

TEST(CardSetDraft, EveryBundledSetReadsBackToTheSameCardsInEachEncoding)
{
    testing::TempDir dir;
    // NUMORIKA_DATA_DIR is given to the build; each file in its crdir folder is read as a bundled
    // set.
    for (const auto& entry : std::filesystem::directory_iterator(NUMORIKA_DATA_DIR "/crdir")) {
        SCOPED_TRACE(entry.path().filename().string());
        const CardSetFile original = readBack(entry.path());
        const PairedSet set = pairedSet(original);
        for (TextEncoding encoding :
             {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
            // value() throws when a bundled set cannot be written in that encoding, which fails
            // the test.
            const CardSetFile read = readBack(dir.write("written.txt", cardSetFileBytes(set, encoding).value()));
            EXPECT_EQ(read.encoding, encoding);
            expectSameCards(read, original);
        }

        // Opened and saved without a change, through the editor's model.
        const auto copy = dir.path() / "copy.txt";
        // The save writes over a scratch copy, never over the bundled file.
        std::filesystem::copy_file(entry.path(), copy, std::filesystem::copy_options::overwrite_existing);
        CardSetDraft draft = openDraft(copy).draft.value();
        // Saving an unchanged draft over its own file must report Saved.
        EXPECT_EQ(draft.save(copy).result, SaveOutcome::Result::Saved);
        expectSameCards(readBack(copy), original);
    }
}

struct AwkwardCase {
    const char* name;
    std::string card;
    // The encoding the save is expected to choose for this card.
    TextEncoding savedIn;
    friend void PrintTo(const AwkwardCase& c, std::ostream* os) { *os << c.name; }
};

class SavesAwkwardCard : public ::testing::TestWithParam<AwkwardCase> {};

TEST_P(SavesAwkwardCard, ReadsBackAsTyped)
{
    testing::TempDir dir;
    PairedSet set = animals();
    // Only pair 1's second card changes, so any difference on reading back comes from this card.
    set.pairs[1].second = GetParam().card;
    CardSetDraft draft(set);
    // A draft built from a set alone has no file encoding, so the save chooses one from the text.
    const SaveOutcome outcome = draft.save(dir.path() / "set.txt");
    ASSERT_EQ(outcome.result, SaveOutcome::Result::Saved) << "failure " << int(outcome.failure);
    EXPECT_EQ(outcome.encoding, GetParam().savedIn);
    const CardSetFile read = readBack(dir.path() / "set.txt");
    EXPECT_EQ(read.encoding, GetParam().savedIn);
    // The whole set, blanks and line breaks included, must read back equal.
    EXPECT_EQ(pairedSet(read), set);
}

// Backslash, tilde, half-width kana, full-width tilde, circled one and 髙 are expected to stay in
// code page 932; wave dash, minus, yen, emoji and a U+FEFF inside a card push the save to UTF-8;
// "End" only warns, so it saves.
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
    // A card holding 、 and a card that is exactly "end" are the two problems here that stop
    // saving.
    draft.setCard(2, 1, "とり、鳥");
    draft.setCard(3, 0, "end");
    const SaveOutcome outcome = draft.save(path);
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Refused);
    // Reduces each problem to kind, pair, side and item so the expectation can list them in order.
    const auto at = [](const SetProblem& p) { return std::tuple(p.kind, p.pair, p.side, p.item); };
    std::vector<std::tuple<ProblemKind, int, int, std::string>> stopping;
    std::transform(outcome.stoppingProblems.begin(), outcome.stoppingProblems.end(), std::back_inserter(stopping), at);
    EXPECT_THAT(stopping, ElementsAre(std::tuple(ProblemKind::DelimiterInItem, 2, 1, "とり、鳥"),
                                      std::tuple(ProblemKind::EndMarkerItem, 3, 0, "end")));
    // problemsStoppingSave on the draft's set finds the same two problems the refused save gave.
    EXPECT_EQ(problemsStoppingSave(draft.set()).size(), 2u);
    // A refused save leaves the old file untouched and the changes still pending.
    EXPECT_EQ(contents(path), "old");
    EXPECT_TRUE(draft.hasChanges());
}

using FailureCase = testing::SaveFailure<SaveOutcome::Failure>;

class FailedSave : public ::testing::TestWithParam<FailureCase> {};

// The save runs in a child process, limited as the case says, so that the
// limit leaves the test alone.
TEST_P(FailedSave, LeavesTheOldFileByteForByteAndNothingBeside)
{
    testing::TempDir dir;
    const std::string old = encodeCp932("あ、ア、い、イ、う、ウ、え、エ、end、もとの セット、\r\n").value();
    const auto path = dir.write("set.txt", old);
    // The folder starts writable, whatever an earlier case left, before the child process applies
    // its limit.
    chmod(dir.path().c_str(), 0755);
    PairedSet longer = animals();
    // Fills the set up to kMaxPairs long pairs, making the new file longer than the old one, so a
    // limit on file size can cut the write short.
    longer.pairs.resize(kMaxPairs, CardPair{"ながい カード", "ながい カード"});

    // The lambda runs under the case's limit and must see Failed with the case's failure, and
    // fileWasThere set because set.txt existed.
    const bool told = testing::failsAsExpected<SaveOutcome::Failure>(GetParam(), dir.path(), [&](const auto& failure) {
        CardSetDraft draft(longer, path);
        const SaveOutcome outcome = draft.save(path);
        return outcome.result == SaveOutcome::Result::Failed && outcome.failure == failure && outcome.fileWasThere;
    });
    // Undoes a read-only case so the checks and the folder's cleanup can read and remove its
    // files.
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(told);
    EXPECT_EQ(contents(path), old);
    // Only set.txt remains: the failed save leaves no other file beside it.
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

INSTANTIATE_TEST_SUITE_P(CardSetDraft, FailedSave,
                         ::testing::Values(FailureCase{"ReadOnlyFolder", readOnlyFolder, SaveOutcome::Failure::NotWritable},
                                           FailureCase{"DiskFull", limitFileSize, SaveOutcome::Failure::DiskFull}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CardSetDraft, SavingBesideAFileSaysTheFolderIsNotThere)
{
    testing::TempDir dir;
    // A plain file named "file" stands where the folder should be, so no folder exists for
    // set.txt.
    const auto notAFolder = dir.write("file", "x");
    CardSetDraft draft(animals());
    const SaveOutcome outcome = draft.save(notAFolder / "set.txt");
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Failed);
    EXPECT_EQ(outcome.failure, SaveOutcome::Failure::NoSuchFolder);
    // fileWasThere is false and the draft keeps no path, since nothing was saved.
    EXPECT_FALSE(outcome.fileWasThere);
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
    // Writing over an existing file keeps its 0640 mode.
    EXPECT_EQ(saved.st_mode & 07777, 0640u);

    // Under umask 022 a new file is expected as 0666 less the mask, 0644; the old mask goes back
    // at once so later tests see it unchanged.
    const mode_t mask = umask(022);
    ASSERT_EQ(draft.save(dir.path() / "new.txt").result, SaveOutcome::Result::Saved);
    umask(mask);
    ASSERT_EQ(stat((dir.path() / "new.txt").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, 0644u);
}

using testing::binaryFileBytes;
using testing::numberedPairsText;

TEST(OpenDraft, KeepsEveryPairOfAFileOfMoreThanTheGameReadsAndSavesThemAll)
{
    testing::TempDir dir;
    // Twenty pairs, more than the kMaxPairs the game reads.
    const auto path = dir.writeCp932("twenty.txt", numberedPairsText(20, "にじゅう"));
    DraftOpening opened = openDraft(path);
    ASSERT_TRUE(opened.draft);
    EXPECT_FALSE(opened.refused);
    EXPECT_FALSE(opened.draft->hasChanges());
    ASSERT_EQ(opened.draft->set().pairs.size(), 20u);
    EXPECT_EQ(opened.draft->set().title, "にじゅう");
    EXPECT_EQ(opened.draft->set().pairs.back(), (CardPair{"20a", "20b"}));
    // isFull also holds past kMaxPairs, so insertPair refuses; removing a pair and putting the
    // same one back leaves no change.
    EXPECT_TRUE(opened.draft->isFull());
    EXPECT_FALSE(opened.draft->insertPair(0));
    opened.draft->removePair(0);
    opened.draft->putBackPair(0, {"1a", "1b"});
    EXPECT_FALSE(opened.draft->hasChanges());

    opened.draft->setCard(19, 1, "にじゅう");
    ASSERT_EQ(opened.draft->save(path).result, SaveOutcome::Result::Saved);
    // All twenty pairs come back on reopening, not only the first kMaxPairs.
    const PairedSet saved = openDraft(path).draft->set();
    EXPECT_EQ(saved, opened.draft->set());
    EXPECT_EQ(saved.pairs[19].second, "にじゅう");
}

// Undone by hand, an edit leaves nothing to save.
TEST(CardSetDraft, ChangesUndoneAreNoChanges)
{
    CardSetDraft draft(animals());
    draft.setCard(0, 0, "いぬ!");
    // hasChanges compares with the set as opened, not a count of edits, so setting the card back
    // clears the change.
    draft.setCard(0, 0, "いぬ");
    EXPECT_FALSE(draft.hasChanges());
    draft.removePair(1);
    EXPECT_TRUE(draft.hasChanges());
    draft.putBackPair(1, animals().pairs[1]);
    EXPECT_FALSE(draft.hasChanges());
}

struct RepairCase {
    const char* name;
    std::string bytes;
    // The error the game's reader gives; repaired is the set the editor builds from the same
    // words.
    CardSetError refusal;
    PairedSet repaired;
    friend void PrintTo(const RepairCase& c, std::ostream* os) { *os << c.name; }
};

class RepairsARefusedFile : public ::testing::TestWithParam<RepairCase> {};

// The words of a file the game refuses come into the editor as a set to
// mend; the file itself stays as it was until the set is saved.
TEST_P(RepairsARefusedFile, WithEveryWordItHolds)
{
    const RepairCase& c = GetParam();
    testing::TempDir dir;
    const auto path = dir.write("refused.txt", c.bytes);
    const DraftOpening opened = openDraft(path);
    ASSERT_TRUE(opened.draft);
    ASSERT_TRUE(opened.refused);
    EXPECT_EQ(opened.refused->error, c.refusal);
    EXPECT_EQ(opened.draft->set(), c.repaired);
    EXPECT_EQ(opened.draft->path(), path);
    // A mended file counts as changed, since saving it writes bytes different from those on disk.
    EXPECT_TRUE(opened.draft->hasChanges());
    // Opening leaves the refused file's bytes as they were.
    EXPECT_EQ(contents(path), c.bytes);
}

// Most repair cases are expected to yield these two pairs and this title, whatever the layout of
// their words.
const PairedSet kTwoAnimals{"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}}};

// Words split by lines, blanks, middle dots or full stops, END in capitals and a missing last
// delimiter all come back as kTwoAnimals; a card with no partner gets an empty second card; UTF-16
// is read the same way.
INSTANTIATE_TEST_SUITE_P(
    OpenDraft, RepairsARefusedFile,
    ::testing::Values(
        RepairCase{"WordPerLine", *encodeCp932("いぬ\r\n犬\r\nねこ\r\n猫\r\nend\r\nどうぶつ\r\n"),
                   CardSetError::MissingDelimiter, kTwoAnimals},
        RepairCase{"PairPerLineWithBlanks", "いぬ 犬\nねこ　猫\nend どうぶつ\n", CardSetError::MissingDelimiter,
                   kTwoAnimals},
        RepairCase{"MiddleDots", *encodeCp932("いぬ・犬・ねこ･猫、end、どうぶつ、"), CardSetError::OddEndMarker, kTwoAnimals},
        RepairCase{"FullStops", "いぬ。犬。ねこ。猫。end。どうぶつ。", CardSetError::MissingDelimiter, kTwoAnimals},
        RepairCase{"EndInCapitals", "いぬ、犬、ねこ、猫、END、どうぶつ、", CardSetError::NoEndMarker, kTwoAnimals},
        RepairCase{"NoDelimiterAfterTheTitle", "いぬ、犬、ねこ、猫、end、どうぶつ", CardSetError::MissingDelimiter,
                   kTwoAnimals},
        RepairCase{"ACardWithoutAPartner", "いぬ、犬、ねこ、end、どうぶつ、", CardSetError::OddEndMarker,
                   {"どうぶつ", {{"いぬ", "犬"}, {"ねこ", ""}}}},
        RepairCase{"InUtf16", "\xFF\xFE" + *encodeText("いぬ\r\n犬\r\nねこ\r\n猫\r\nend\r\nどうぶつ\r\n", TextEncoding::Utf16Le),
                   CardSetError::MissingDelimiter, kTwoAnimals}),
    [](const auto& info) { return std::string(info.param.name); });

// A file of no words has none to mend: it opens as an empty set without
// changes, and saving it unchanged writes nothing.
TEST(OpenDraft, AFileOfNoWordsOpensWithoutChanges)
{
    testing::TempDir dir;
    // An empty file, one of only blanks and one of only a UTF-16 mark: each is refused but holds
    // no word.
    for (const std::string bytes : {"", " \r\n", "\xFF\xFE"}) {
        SCOPED_TRACE(bytes);
        const auto path = dir.write("empty.txt", bytes);
        DraftOpening opened = openDraft(path);
        ASSERT_TRUE(opened.draft);
        EXPECT_TRUE(opened.refused);
        EXPECT_EQ(opened.draft->set(), PairedSet{});
        EXPECT_FALSE(opened.draft->hasChanges());
        EXPECT_FALSE(opened.draft->notReadWhole());
        // Saving the unchanged empty set leaves the bytes as they were, even the lone mark.
        EXPECT_EQ(opened.draft->save(path).result, SaveOutcome::Result::Saved);
        EXPECT_EQ(contents(path), bytes);
    }
}

// A set opened and saved without a change leaves its file byte for byte as
// its author wrote it; changed, it is written in the file's own encoding,
// byte-order mark and byte order too.
TEST(CardSetDraft, SavedOverItsFileKeepsItsBytesUnchangedAndItsEncodingChanged)
{
    testing::TempDir dir;
    const std::string text = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\r\n";
    for (TextEncoding encoding :
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        SCOPED_TRACE(encodingName(encoding));
        const std::string bytes = std::string(byteOrderMark(encoding)) + *encodeText(text, encoding);
        const auto path = dir.write("set.txt", bytes);
        CardSetDraft draft = openDraft(path).draft.value();
        SaveOutcome outcome = draft.save(path);
        EXPECT_EQ(outcome.result, SaveOutcome::Result::Saved);
        EXPECT_EQ(outcome.encoding, encoding);
        // Unchanged, the file keeps its bytes, its \r\n included, although cardSetFileBytes ends
        // with \n.
        EXPECT_EQ(contents(path), bytes);

        draft.setTitle("どうぶつ 2");
        outcome = draft.save(path);
        EXPECT_EQ(outcome.encoding, encoding);
        // keptFileEncoding is true only for the Unicode encodings; the code page 932 file still
        // comes back in code page 932, as the new title fits.
        EXPECT_EQ(outcome.keptFileEncoding, encoding != TextEncoding::Cp932);
        // Once changed, the file holds exactly what cardSetFileBytes writes in that encoding.
        EXPECT_EQ(contents(path), cardSetFileBytes(draft.set(), encoding));
        EXPECT_EQ(readBack(path).encoding, encoding);
        EXPECT_EQ(readBack(path).title, "どうぶつ 2");
    }
}

struct NotReadWholeCase {
    const char* name;
    // Built when the test runs rather than when the cases are listed.
    std::function<std::string()> bytes;
    NotReadWhole why;
    PairedSet shown;  // what the editor could read
    friend void PrintTo(const NotReadWholeCase& c, std::ostream* os) { *os << c.name; }
};

class OpensNotReadWhole : public ::testing::TestWithParam<NotReadWholeCase> {};

// A file the editor cannot read whole shows what it could read, without
// changes, and is never written over: the set saves only under another
// name, which then holds it.
TEST_P(OpensNotReadWhole, AndIsNeverWrittenOver)
{
    const NotReadWholeCase& c = GetParam();
    testing::TempDir dir;
    const std::string bytes = c.bytes();
    const auto path = dir.write("file.txt", bytes);
    DraftOpening opened = openDraft(path);
    ASSERT_TRUE(opened.draft);
    CardSetDraft& draft = *opened.draft;
    EXPECT_EQ(draft.notReadWhole(), c.why);
    // Not refused: a file the editor cannot read whole reports notReadWhole instead of the
    // reader's error.
    EXPECT_FALSE(opened.refused);
    EXPECT_FALSE(draft.hasChanges());
    EXPECT_EQ(draft.set(), c.shown);

    // The path spelled through "." is refused as well, so the match is not on the path's text.
    EXPECT_EQ(draft.save(path).result, SaveOutcome::Result::NotWrittenOver);
    EXPECT_EQ(draft.save(dir.path() / "." / "file.txt").result, SaveOutcome::Result::NotWrittenOver);
    draft.setTitle("べつ");
    // Even after a change the file the draft came from is not written over.
    EXPECT_EQ(draft.save(path).result, SaveOutcome::Result::NotWrittenOver);
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(draft.path(), path);

    // Saving under another name succeeds and clears notReadWhole, since the new file holds the
    // whole set.
    const SaveOutcome outcome = draft.save(dir.path() / "copy.txt");
    ASSERT_EQ(outcome.result, SaveOutcome::Result::Saved);
    EXPECT_EQ(draft.notReadWhole(), std::nullopt);
    EXPECT_EQ(contents(dir.path() / "copy.txt"), cardSetFileBytes(draft.set(), outcome.encoding));
    EXPECT_EQ(contents(path), bytes);
}

// The pairs of numberedPairsText(): 1a and 1b, 2a and 2b, ...
PairedSet numberedPairs(int pairs)
{
    // The title stays empty, as each expected shown set has it.
    PairedSet set;
    for (int i = 1; i <= pairs; ++i)
        set.pairs.push_back({std::to_string(i) + "a", std::to_string(i) + "b"});
    return set;
}

INSTANTIATE_TEST_SUITE_P(
    OpenDraft, OpensNotReadWhole,
    ::testing::Values(
        NotReadWholeCase{"Binary", binaryFileBytes, NotReadWhole::NotText, {}},
        NotReadWholeCase{"BytesThatAreNoText", [] { return *encodeCp932("いぬ、犬、ねこ、猫、") + "\x81\x20、end、t、"; },
                         NotReadWhole::NotText, {"", {{"いぬ", "犬"}, {"ねこ", "猫"}}}},
        NotReadWholeCase{"CharacterCutOff", [] { return *encodeCp932("いぬ、犬、ねこ、猫、end、t") + "\x82"; },
                         NotReadWhole::NotText, {"", {{"いぬ", "犬"}, {"ねこ", "猫"}}}},
        NotReadWholeCase{"Nul", [] { return "a、b、" + std::string(1, '\0') + "、end、t、"; }, NotReadWhole::NotText,
                         {"", {{"a", "b"}}}},
        NotReadWholeCase{"Utf16CutOff", [] { return "\xFF\xFE" + *encodeText("a、b、end、t", TextEncoding::Utf16Le) + "x"; },
                         NotReadWhole::NotText, {"", {{"a", "b"}}}},
        // Past the 32 items the game reads: the game plays its first pairs.
        NotReadWholeCase{"NoTextPastWhatTheGameReads", [] {
                             // Puts a byte that is no text just before "end", past the items the
                             // game reads, while all twenty pairs before it still show.
                             const std::string pairs = numberedPairsText(20, "t");
                             return pairs.substr(0, pairs.find("end")) + "\x80、end、t、";
                         },
                         NotReadWhole::NotText, numberedPairs(20)},
        NotReadWholeCase{"TooManyPairs", [] { return numberedPairsText(kMostPairsEdited + 1, "t"); },
                         NotReadWhole::TooManyPairs, numberedPairs(kMostPairsEdited + 1)},
        NotReadWholeCase{"TooLarge", [] { return numberedPairsText(2, "t") + std::string(kMostFileBytesEdited, ' '); },
                         NotReadWhole::TooLarge, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardSetDraft, AddsRemovesAndMovesPairsUpToFifteen)
{
    CardSetDraft draft(animals());
    EXPECT_FALSE(draft.hasChanges());
    // Moves run ねこ,とり,いぬ,うま then ねこ,うま,とり,いぬ; inserting at 1 and removing index 3 (とり) gives the
    // list expected below.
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

    while (!draft.isFull())
        ASSERT_TRUE(draft.insertPair(0));
    EXPECT_EQ(draft.set().pairs.size(), std::size_t(kMaxPairs));
    EXPECT_FALSE(draft.insertPair(0));
    EXPECT_EQ(draft.set().pairs.size(), std::size_t(kMaxPairs));
}

// Each edit is a change: closing asks about it, and 「あそぶ」 saves it first.
TEST(CardSetDraft, EveryEditIsAChange)
{
    const std::vector<std::pair<const char*, std::function<void(CardSetDraft&)>>> edits = {
        {"title", [](CardSetDraft& draft) { draft.setTitle("どうぶつ 2"); }},
        {"card", [](CardSetDraft& draft) { draft.setCard(0, 1, "イヌ"); }},
        {"pair added", [](CardSetDraft& draft) { draft.insertPair(2); }},
        {"pair removed", [](CardSetDraft& draft) { draft.removePair(1); }},
        {"pair moved", [](CardSetDraft& draft) { draft.movePair(0, 3); }},
    };
    // Each edit starts from a fresh draft, so each name shows alone that its edit counts as a
    // change.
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
    // A save into a folder that does not exist fails and keeps the changes.
    EXPECT_EQ(draft.save(dir.path() / "no" / "set.txt").result, SaveOutcome::Result::Failed);
    EXPECT_TRUE(draft.hasChanges());
    EXPECT_EQ(draft.save(dir.path() / "set.txt").result, SaveOutcome::Result::Saved);
    EXPECT_FALSE(draft.hasChanges());
    // A save that succeeds makes its path the draft's own.
    EXPECT_EQ(draft.path(), dir.path() / "set.txt");
    // Moving a pair to its own place changes nothing.
    draft.movePair(1, 1);
    EXPECT_FALSE(draft.hasChanges());
}

TEST(OpenDraft, ReadsASetRefusesAFolderAndStartsANewOneWhereNoFileIs)
{
    testing::TempDir dir;
    const auto good = dir.writeCp932("good.txt", "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、");
    const DraftOpening opened = openDraft(good);
    ASSERT_TRUE(opened.draft);
    EXPECT_EQ(opened.draft->set(), animals());
    EXPECT_EQ(opened.draft->path(), good);
    EXPECT_FALSE(opened.isNewFile);
    EXPECT_FALSE(opened.draft->hasChanges());

    EXPECT_FALSE(opened.refused);

    // A folder opens no draft and gives CannotOpen.
    const DraftOpening folder = openDraft(dir.path());
    EXPECT_FALSE(folder.draft);
    EXPECT_EQ(folder.error, CardSetError::CannotOpen);

    // A path with no file behind it opens an empty set, marked as a new file, at that path.
    const DraftOpening fresh = openDraft(dir.path() / "new.txt");
    ASSERT_TRUE(fresh.draft);
    EXPECT_EQ(fresh.draft->set(), PairedSet{});
    EXPECT_EQ(fresh.draft->path(), dir.path() / "new.txt");
    EXPECT_TRUE(fresh.isNewFile);
}

}  // namespace
}  // namespace numorika
