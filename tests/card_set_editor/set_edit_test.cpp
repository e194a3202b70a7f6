// The edits of the card-set editor, on a document without a window: each
// kind done, undone and done again gives back the set exactly, and tells
// where it was; typing on in one field is one edit until an undo or a redo.
#include "card_set_editor/set_edit.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace numorika {
namespace {

using ::testing::ElementsAre;

// These are the same four pairs and title as the file text written in EditedDocument: pairs in
// order, then "end", then the title. Every undo check compares the draft to this set, so a change
// to one must be made to both.
const PairedSet kAnimals{"どうぶつ", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"とり", "鳥"}, {"うま", "馬"}}};

// A document holding the animals, as their file opened it, and every place
// its edits told.
struct EditedDocument {
    // Declared before document, so the document is destroyed first and the folder it opened
    // outlives it.
    testing::TempDir dir;
    CardSetDocument document;
    // Holds every place in the order it was told. Each do, undo and redo appends one place.
    std::vector<EditPlace> places;

    EditedDocument()
    {
        // Opening comes before the connection, so nothing the opening itself signals is recorded.
        // Places starts empty and holds only the test's own edits.
        document.open(dir.writeCp932("animals.txt", "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、どうぶつ、"));
        QObject::connect(&document, &CardSetDocument::edited, [this](EditPlace place) { places.push_back(place); });
    }
    // Reads the draft, which is the state the edits, undo and redo change.
    const PairedSet& set() const { return document.draft().set(); }
};

// One kind of edit, with the set it leaves and the places it tells.
struct EditCase {
    const char* name;
    std::function<void(CardSetDocument&)> edit;
    PairedSet after;
    // The place told when the edit is done and again when it is redone.
    EditPlace made;
    // The place told when it is undone. This can differ from made, since the pair it names may be
    // gone or moved.
    EditPlace takenBack;
    // Makes gtest print only the case's name instead of the whole set.
    friend void PrintTo(const EditCase& c, std::ostream* os) { *os << c.name; }
};

// Copies kAnimals and applies change to the copy, so each expected set is written as its
// difference from the opened one.
PairedSet animalsWith(const std::function<void(PairedSet&)>& change)
{
    PairedSet changed = kAnimals;
    change(changed);
    return changed;
}

class EachEdit : public ::testing::TestWithParam<EditCase> {};

// Runs do, undo, redo, undo. hasChanges going false after the first undo shows that undoing
// reaches the opened state, not just an equal set. The four places must come in exactly that
// order.
TEST_P(EachEdit, IsUndoneAndDoneAgainExactlyAndTellsWhereItWas)
{
    const EditCase& c = GetParam();
    EditedDocument edited;
    c.edit(edited.document);
    EXPECT_EQ(edited.set(), c.after);
    EXPECT_TRUE(edited.document.hasChanges());

    edited.document.undo();
    EXPECT_EQ(edited.set(), kAnimals);
    EXPECT_FALSE(edited.document.hasChanges());
    edited.document.redo();
    EXPECT_EQ(edited.set(), c.after);
    edited.document.undo();
    EXPECT_EQ(edited.set(), kAnimals);
    EXPECT_THAT(edited.places, ElementsAre(c.made, c.takenBack, c.made, c.takenBack));
}

// Worked places: addPair(2) tells {2,0}, the new pair. Undone it tells {1,0}, the pair before it,
// and addPair(0) undone tells {-1,0}. removePair(3, nullopt) tells {3, nullopt}, and undone it
// tells {3,0}. movePair(0,1,1) tells {1,1}, where the pair went, and undone it tells {0,1}.
INSTANTIATE_TEST_SUITE_P(
    CardSetEditorEdits, EachEdit,
    ::testing::Values(
        EditCase{"TypeCard", [](CardSetDocument& d) { d.typeCard(2, 1, "ことり"); },
                 animalsWith([](PairedSet& s) { s.pairs[2].second = "ことり"; }), {2, 1}, {2, 1}},
        EditCase{"TypeFirstCard", [](CardSetDocument& d) { d.typeCard(1, 0, "こねこ"); },
                 animalsWith([](PairedSet& s) { s.pairs[1].first = "こねこ"; }), {1, 0}, {1, 0}},
        // The title is no pair's: the pair chosen and the focus stay.
        EditCase{"TypeTitle", [](CardSetDocument& d) { d.typeTitle("いきもの"); },
                 animalsWith([](PairedSet& s) { s.title = "いきもの"; }), {}, {}},
        EditCase{"AddPairBetween", [](CardSetDocument& d) { d.addPair(2); },
                 animalsWith([](PairedSet& s) { s.pairs.insert(s.pairs.begin() + 2, CardPair{}); }), {2, 0}, {1, 0}},
        EditCase{"AddPairFirst", [](CardSetDocument& d) { d.addPair(0); },
                 animalsWith([](PairedSet& s) { s.pairs.insert(s.pairs.begin(), CardPair{}); }), {0, 0}, {-1, 0}},
        EditCase{"RemovePairFromItsSecondCard", [](CardSetDocument& d) { d.removePair(1, 1); },
                 animalsWith([](PairedSet& s) { s.pairs.erase(s.pairs.begin() + 1); }), {1, 1}, {1, 1}},
        // Removed with a button, no card had the focus; put back, its
        // first card has it.
        EditCase{"RemoveLastPairByButton", [](CardSetDocument& d) { d.removePair(3, std::nullopt); },
                 animalsWith([](PairedSet& s) { s.pairs.pop_back(); }), {3, std::nullopt}, {3, 0}},
        EditCase{"MovePairDown", [](CardSetDocument& d) { d.movePair(0, 1, 1); },
                 animalsWith([](PairedSet& s) { std::swap(s.pairs[0], s.pairs[1]); }), {1, 1}, {0, 1}},
        EditCase{"MovePairUpByButton", [](CardSetDocument& d) { d.movePair(3, 2, std::nullopt); },
                 animalsWith([](PairedSet& s) { std::swap(s.pairs[2], s.pairs[3]); }), {2, std::nullopt},
                 {3, std::nullopt}},
        EditCase{"ProposeReadings", [](CardSetDocument& d) { d.proposeReadings(3, 1, "馬《うま》"); },
                 animalsWith([](PairedSet& s) { s.pairs[3].second = "馬《うま》"; }), {3, 1}, {3, 1}}),
    [](const auto& info) { return std::string(info.param.name); });

// Three calls on the same card leave one entry on the undo stack. One undo goes back past all
// three to the opened text, and redo restores the last text.
TEST(CardSetEditorEdits, TypingOnInOneCardIsOneEditThatGoesBackToTheTextBeforeIt)
{
    EditedDocument edited;
    edited.document.typeCard(0, 1, "イ");
    edited.document.typeCard(0, 1, "イヌ");
    edited.document.typeCard(0, 1, "イヌだ");
    EXPECT_EQ(edited.document.undoStack().count(), 1);
    edited.document.undo();
    EXPECT_EQ(edited.set(), kAnimals);
    edited.document.redo();
    EXPECT_EQ(edited.set().pairs[0].second, "イヌだ");
}

// Title typing merges the same way. Undo returns the opened title, not the first keystroke.
TEST(CardSetEditorEdits, TypingInTheTitleIsOneEdit)
{
    EditedDocument edited;
    edited.document.typeTitle("ど");
    edited.document.typeTitle("どう");
    EXPECT_EQ(edited.document.undoStack().count(), 1);
    edited.document.undo();
    EXPECT_EQ(edited.set().title, "どうぶつ");
    edited.document.redo();
    EXPECT_EQ(edited.set().title, "どう");
}

// Each step is an edit of its own; undone one at a time.
struct SeparateEditsCase {
    // Printed as the case's name.
    const char* name;
    // Runs between the first typing in pair 1's left card and the typing that follows it in that
    // card.
    std::function<void(CardSetDocument&)> between;
    friend void PrintTo(const SeparateEditsCase& c, std::ostream* os) { *os << c.name; }
};

class TypingIsCutOff : public ::testing::TestWithParam<SeparateEditsCase> {};

// before and edits are taken after the between step, so the final undo must remove only the last
// typing. The count rising by one shows it was not merged into "ね", not even when an undo and redo
// came between.
TEST_P(TypingIsCutOff, AndWhatIsTypedOnIsAnEditOfItsOwn)
{
    EditedDocument edited;
    edited.document.typeCard(1, 0, "ね");
    GetParam().between(edited.document);
    const PairedSet before = edited.set();
    const int edits = edited.document.undoStack().count();
    edited.document.typeCard(1, 0, "ねこや");
    EXPECT_EQ(edited.document.undoStack().count(), edits + 1);
    edited.document.undo();
    EXPECT_EQ(edited.set(), before);
}

INSTANTIATE_TEST_SUITE_P(
    CardSetEditorEdits, TypingIsCutOff,
    ::testing::Values(
        SeparateEditsCase{"ByAnUndoAndARedo", [](CardSetDocument& d) { d.undo(); d.redo(); }},
        SeparateEditsCase{"ByTypingInTheOtherCard", [](CardSetDocument& d) { d.typeCard(1, 1, "ネコ"); }},
        SeparateEditsCase{"ByTypingInAnotherPair", [](CardSetDocument& d) { d.typeCard(2, 0, "と"); }},
        SeparateEditsCase{"ByTypingInTheTitle", [](CardSetDocument& d) { d.typeTitle("ど"); }},
        SeparateEditsCase{"ByReadingsProposed", [](CardSetDocument& d) { d.proposeReadings(1, 0, "ね《ね》"); }},
        SeparateEditsCase{"ByAPairAdded", [](CardSetDocument& d) { d.addPair(4); }}),
    [](const auto& info) { return std::string(info.param.name); });

// Readings proposed right after typing in the same card are their own edit.
TEST(CardSetEditorEdits, ReadingsProposedAreNeverMergedWithTypingBefore)
{
    // Typing "馬" and proposing readings on the same card stay two entries, so one undo keeps the
    // typed text.
    EditedDocument edited;
    edited.document.typeCard(3, 1, "馬");
    edited.document.proposeReadings(3, 1, "馬《うま》");
    edited.document.undo();
    EXPECT_EQ(edited.set().pairs[3].second, "馬");
}

}  // namespace
}  // namespace numorika
