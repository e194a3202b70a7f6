// The set the card-set editor works on, without its window: the draft and
// the file it came from, whether saving may write over that file, its
// unsaved changes, and the edits that can be undone. The window asks the
// person where to save and whether to let changes go, and shows the draft.
#pragma once

#include "cards/card_set_draft.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

class SetEdit;

// Where an edit was, for the window to show it: the pair it concerns, if
// it concerns one (otherwise the pair chosen stays), and the side whose
// card then has the focus, if one should.
struct EditPlace {
    std::optional<int> pair;
    std::optional<int> side;
    friend bool operator==(const EditPlace&, const EditPlace&) = default;
};

// What opening a file found, for the window to say.
struct FileOpening {
    bool opened = false;                            // the document now holds the file's set
    bool isNewFile = false;                         // no file was there yet
    CardSetError error = CardSetError::CannotOpen;  // why it was not opened
    // The game refuses the file: why, and what it found (see DraftOpening).
    std::optional<CardSetReading> refused = {};
};

class CardSetDocument final : public QObject {
    Q_OBJECT
public:
    // A new set that has no pairs yet.
    explicit CardSetDocument(QObject* parent = nullptr);

    const CardSetDraft& draft() const { return draft_; }
    int pairCount() const { return int(draft_.set().pairs.size()); }
    // One of the game's own sets, which is saved only as a new file.
    bool isExample() const { return isExample_; }
    // A set from a file the editor could not read whole is only looked at,
    // until it is saved under another name.
    bool isEditable() const { return !draft_.notReadWhole(); }
    bool hasChanges() const { return draft_.hasChanges(); }

    // Opens the set in the file at path, all of it (see openDraft); where
    // there is no file yet, a new set that will be saved there. A file that
    // cannot be opened leaves the document as it was.
    FileOpening open(const std::filesystem::path& path);
    // Opens one of the game's own sets as an example. A set the game
    // refuses is not opened.
    FileOpening openExample(const std::filesystem::path& path);

    // Whether 「ほぞん」 writes the set back to its own file: not for a new
    // set, an example, or a file the editor could not read whole.
    bool savesInPlace() const;
    // Where the person is first offered to save: beside the set's own file,
    // or for a new set or an example, in ownFolder (their own sets).
    QString saveFolder(const QString& ownFolder) const;
    // More pairs than the game plays: worth a question before saving.
    bool holdsMoreThanTheGamePlays() const { return pairCount() > kMaxPairs; }
    // Writes the set to path (see CardSetDraft::save); once saved there it
    // is the set of that file, an example no longer.
    SaveOutcome saveTo(const std::filesystem::path& path);
    // 「あそぶ」 plays the set from its file: one changed, or never saved,
    // is saved first. An example that has not changed plays from the game's
    // own file.
    bool mustSaveBeforePlaying() const { return draft_.hasChanges() || draft_.path().empty(); }

    // The edits, each undone and done again here; an edit of a set that is
    // only looked at is dropped.
    const QUndoStack& undoStack() const { return undoStack_; }
    void edit(SetEdit* edit);
    void typeCard(int pair, int side, const std::string& text);
    void typeTitle(const std::string& title);
    // An empty pair as pair at; nothing when the set is full.
    void addPair(int at);
    // side: the card that had the focus, which has it again after an undo.
    void removePair(int pair, std::optional<int> side);
    void movePair(int from, int to, std::optional<int> side);
    // The card with the readings the dictionary proposes, an edit of its own.
    void proposeReadings(int pair, int side, const std::string& withReadings);
    // The card made a picture, the item naming it.
    void choosePicture(int pair, int side, const std::string& pictureItem);
    // Undo and redo end a run of typing: what is typed next is an edit of its own.
    void undo();
    void redo();

signals:
    // The draft changed by an edit, done, undone or done again.
    void edited(EditPlace place);

private:
    friend class SetEdit;

    void startEditing(CardSetDraft draft, bool isExample);
    CardSetDraft& draftToEdit() { return draft_; }
    void tellEdited(EditPlace place) { emit edited(place); }
    std::string card(int pair, int side) const;

    CardSetDraft draft_;
    bool isExample_ = false;
    QUndoStack undoStack_;
    int typingRun_ = 0;
};

}  // namespace numorika
