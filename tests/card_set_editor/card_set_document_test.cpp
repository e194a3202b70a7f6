// The set the card-set editor works on, without a window: opening a file or
// an example, where saving goes and whether it may write over the file, the
// unsaved changes, and what 「あそぶ」 plays.
#include "card_set_editor/card_set_document.h"
#include "sample_sets.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

using testing::contents;

// Without a trailing newline; a saved set ends in one, as the expected contents below show.
const std::string kAnimalsText = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、";
const PairedSet kAnimals{"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"とり", "鳥"}, {"うま", "馬"}}};

QString folderOf(const std::filesystem::path& file)
{
    return QString::fromStdString(file.parent_path().string());
}

// With no file, saveFolder returns the folder it is given, and the set must be saved before it can
// be played.
TEST(CardSetEditorDocument, ANewSetHasNoFileAndIsSavedWhereThePersonSays)
{
    CardSetDocument document;
    EXPECT_EQ(document.draft().set(), PairedSet{});
    EXPECT_FALSE(document.hasChanges());
    EXPECT_FALSE(document.savesInPlace());
    EXPECT_EQ(document.saveFolder("/own"), "/own");
    EXPECT_TRUE(document.mustSaveBeforePlaying());

    testing::TempDir dir;
    document.typeTitle("どうぶつ");
    // Each pair is added at the end and then filled card by card, building kAnimals.
    for (int pair = 0; pair < 4; ++pair) {
        document.addPair(pair);
        document.typeCard(pair, 0, kAnimals.pairs[pair].first);
        document.typeCard(pair, 1, kAnimals.pairs[pair].second);
    }
    EXPECT_TRUE(document.hasChanges());
    const auto path = dir.path() / "animals.txt";
    EXPECT_EQ(document.saveTo(path).result, SaveOutcome::Result::Saved);
    EXPECT_FALSE(document.hasChanges());
    EXPECT_FALSE(document.mustSaveBeforePlaying());
    EXPECT_TRUE(document.savesInPlace());
    EXPECT_EQ(document.draft().path(), path);
    // Once saved, the file's own folder replaces the given one.
    EXPECT_EQ(document.saveFolder("/own"), folderOf(path));
    EXPECT_EQ(contents(path), *encodeCp932(kAnimalsText + "\n"));
}

TEST(CardSetEditorDocument, AnOpenedFileIsSavedInPlaceAndItsChangesUndoneAreNoChanges)
{
    testing::TempDir dir;
    const auto path = dir.writeCp932("animals.txt", kAnimalsText);
    CardSetDocument document;
    // This title edit goes onto the undo stack of the set before, which opening clears.
    document.typeTitle("まえの セット");

    const FileOpening opening = document.open(path);
    EXPECT_TRUE(opening.opened);
    EXPECT_FALSE(opening.isNewFile);
    EXPECT_FALSE(opening.refused);
    EXPECT_EQ(document.draft().set(), kAnimals);
    // The edits of the set before are not the opened set's to undo.
    EXPECT_FALSE(document.undoStack().canUndo());
    EXPECT_FALSE(document.hasChanges());
    EXPECT_FALSE(document.isExample());
    EXPECT_TRUE(document.savesInPlace());
    EXPECT_EQ(document.saveFolder("/own"), folderOf(path));
    EXPECT_FALSE(document.mustSaveBeforePlaying());

    document.typeCard(0, 1, "イヌ");
    EXPECT_TRUE(document.hasChanges());
    EXPECT_TRUE(document.mustSaveBeforePlaying());
    // Undoing back to the opened state leaves no changes; redo brings イヌ back, and the saved bytes
    // show it.
    document.undo();
    EXPECT_FALSE(document.hasChanges());
    document.redo();
    EXPECT_EQ(document.saveTo(path).result, SaveOutcome::Result::Saved);
    EXPECT_FALSE(document.hasChanges());
    EXPECT_EQ(contents(path), *encodeCp932("いぬ、イヌ、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、\n"));
}

TEST(CardSetEditorDocument, WhereNoFileIsANewSetIsSavedThere)
{
    testing::TempDir dir;
    const auto path = dir.path() / "new.txt";
    CardSetDocument document;
    const FileOpening opening = document.open(path);
    EXPECT_TRUE(opening.opened);
    EXPECT_TRUE(opening.isNewFile);
    EXPECT_EQ(document.draft().path(), path);
    EXPECT_TRUE(document.savesInPlace());
}

TEST(CardSetEditorDocument, AFileThatCannotBeOpenedLeavesTheSetAsItWas)
{
    testing::TempDir dir;
    const auto path = dir.writeCp932("animals.txt", kAnimalsText);
    CardSetDocument document;
    document.open(path);
    document.typeCard(0, 0, "イヌ");

    // The folder itself cannot be opened as a set; the path, the typed card and the undo history
    // all stay.
    const FileOpening opening = document.open(dir.path());
    EXPECT_FALSE(opening.opened);
    EXPECT_EQ(opening.error, CardSetError::CannotOpen);
    EXPECT_EQ(document.draft().path(), path);
    EXPECT_EQ(document.draft().set().pairs[0].first, "イヌ");
    EXPECT_TRUE(document.undoStack().canUndo());
}

TEST(CardSetEditorDocument, AnExampleIsSavedOnlyAsANewFileAndIsThenTheSetOfThatFile)
{
    testing::TempDir examples;
    testing::TempDir own;
    const auto example = examples.writeCp932("animals.txt", kAnimalsText);
    CardSetDocument document;
    const FileOpening opening = document.openExample(example);
    EXPECT_TRUE(opening.opened);
    EXPECT_TRUE(document.isExample());
    EXPECT_FALSE(document.savesInPlace());
    // An example is never saved in place: the folder offered is the given one, not the examples
    // folder.
    EXPECT_EQ(document.saveFolder(folderOf(own.path() / "x")), folderOf(own.path() / "x"));
    // Unchanged, it plays from the game's own file.
    EXPECT_FALSE(document.mustSaveBeforePlaying());

    document.typeTitle("わたしの どうぶつ");
    EXPECT_TRUE(document.mustSaveBeforePlaying());
    const auto mine = own.path() / "mine.txt";
    // Saved under a new name, the document is no longer an example and the example file keeps its
    // bytes.
    EXPECT_EQ(document.saveTo(mine).result, SaveOutcome::Result::Saved);
    EXPECT_FALSE(document.isExample());
    EXPECT_TRUE(document.savesInPlace());
    EXPECT_EQ(document.draft().path(), mine);
    EXPECT_EQ(contents(example), *encodeCp932(kAnimalsText));
}

// An example the game refuses is no example: the document keeps its set.
TEST(CardSetEditorDocument, AnExampleTheGameRefusesIsNotOpened)
{
    testing::TempDir dir;
    // Items on separate lines with no "、" delimiter, which the game refuses.
    const auto refused = dir.write("lines.txt", "いぬ\n犬\nねこ\n猫\nend\nどうぶつ\n");
    CardSetDocument document;
    const FileOpening opening = document.openExample(refused);
    EXPECT_FALSE(opening.opened);
    EXPECT_EQ(opening.error, CardSetError::MissingDelimiter);
    EXPECT_FALSE(document.isExample());
    EXPECT_TRUE(document.draft().path().empty());

    // Opened as a file of one's own, its words come in to be mended.
    EXPECT_TRUE(document.open(refused).opened);
    // The same file opened as one's own succeeds, and the document counts as changed from the
    // start.
    EXPECT_TRUE(document.hasChanges());
}

TEST(CardSetEditorDocument, AFileNotReadWholeIsOnlyLookedAtUntilSavedUnderAnotherName)
{
    testing::TempDir dir;
    // Valid Cp932 pairs followed by bytes that do not read, so the file opens but only in part.
    const std::string bytes = *encodeCp932("いぬ、犬、ねこ、猫、") + "\x81\x20、end、t、";
    const auto path = dir.write("broken.txt", bytes);
    CardSetDocument document;
    ASSERT_TRUE(document.open(path).opened);
    EXPECT_FALSE(document.isEditable());
    EXPECT_FALSE(document.savesInPlace());

    const PairedSet read = document.draft().set();
    // Every kind of edit, readings included, is ignored while the set cannot be edited, and
    // nothing reaches the undo stack.
    document.typeTitle("t2");
    document.typeCard(0, 0, "x");
    document.addPair(0);
    document.removePair(0, 0);
    document.movePair(0, 1, 0);
    document.proposeReadings(1, 1, "猫《ねこ》");
    EXPECT_EQ(document.draft().set(), read);
    EXPECT_FALSE(document.undoStack().canUndo());

    // Saving over the partly read file is refused and its bytes stay as they were; saving under
    // another name works and makes the set editable.
    EXPECT_EQ(document.saveTo(path).result, SaveOutcome::Result::NotWrittenOver);
    EXPECT_EQ(contents(path), bytes);
    EXPECT_EQ(document.saveTo(dir.path() / "mended.txt").result, SaveOutcome::Result::Saved);
    EXPECT_TRUE(document.isEditable());
    EXPECT_TRUE(document.savesInPlace());
    document.typeTitle("t2");
    EXPECT_EQ(document.draft().set().title, "t2");
}

TEST(CardSetEditorDocument, AUtf16SetIsSavedBackInUtf16)
{
    testing::TempDir dir;
    // The file starts with the UTF-16LE byte order mark; saving keeps that mark and encoding and
    // adds the trailing newline.
    const auto path = dir.write("unicode.txt", "\xFF\xFE" + *encodeText(kAnimalsText, TextEncoding::Utf16Le));
    CardSetDocument document;
    ASSERT_TRUE(document.open(path).opened);
    // The wave dash is kept as typed, since UTF-16 holds it and the encoding stays UTF-16LE.
    document.typeCard(3, 1, "うま〜");
    ASSERT_TRUE(document.savesInPlace());
    const SaveOutcome outcome = document.saveTo(document.draft().path());
    EXPECT_EQ(outcome.result, SaveOutcome::Result::Saved);
    EXPECT_EQ(outcome.encoding, TextEncoding::Utf16Le);
    EXPECT_EQ(contents(path), "\xFF\xFE" + *encodeText("いぬ、犬、ねこ、猫、とり、鳥、うま、うま〜、end、どうぶつ、\n",
                                                     TextEncoding::Utf16Le));
}

TEST(CardSetEditorDocument, MoreThanFifteenPairsAreWorthAQuestionBeforeSaving)
{
    testing::TempDir dir;
    CardSetDocument document;
    // Exactly kMaxPairs pairs need no question; one more still opens, and only then is the
    // question due before saving.
    ASSERT_TRUE(document.open(dir.write("many.txt", testing::numberedPairsText(kMaxPairs, "t"))).opened);
    EXPECT_FALSE(document.holdsMoreThanTheGamePlays());
    ASSERT_TRUE(document.open(dir.write("more.txt", testing::numberedPairsText(kMaxPairs + 1, "t"))).opened);
    EXPECT_TRUE(document.holdsMoreThanTheGamePlays());
}

}  // namespace
}  // namespace numorika
