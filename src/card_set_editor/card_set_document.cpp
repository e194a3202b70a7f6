/*
 * Keeps the single draft the editor works on and turns each change the window asks for into a
 * SetEdit pushed on the document's own QUndoStack. Opening goes through openDraft and then
 * startEditing, which replaces the draft and empties the stack, so no edit of one set can ever be
 * undone against another. Each edit is handed the text it replaces (a card, the title, a removed
 * pair) as it is made, and typing edits also get typingRun_, which undo and redo advance.
 */
#include "card_set_editor/card_set_document.h"

#include "card_set_editor/set_edit.h"
#include "services/file_paths.h"

#include <QFileInfo>

namespace numorika {

CardSetDocument::CardSetDocument(QObject* parent) : QObject(parent) {}

void CardSetDocument::startEditing(CardSetDraft draft, bool isExample)
{
    draft_ = std::move(draft);
    isExample_ = isExample;
    // Emptying the stack here keeps edits made to the previous draft from being undone or redone
    // onto the new one.
    undoStack_.clear();
}

FileOpening CardSetDocument::open(const std::filesystem::path& path)
{
    DraftOpening opening = openDraft(path);
    // The result is read before the draft is moved out. Unlike openExample, a file the game
    // refuses is still opened here whenever openDraft produced a mended draft.
    const FileOpening found{opening.draft.has_value(), opening.isNewFile, opening.error, opening.refused};
    if (opening.draft)
        startEditing(std::move(*opening.draft), false);
    return found;
}

FileOpening CardSetDocument::openExample(const std::filesystem::path& path)
{
    DraftOpening opening = openDraft(path);
    const bool opens = opening.draft && !opening.refused;
    // For a refused example the reason comes from the refusal's own reading rather than from
    // openDraft's error; isNewFile is always false, since an example must exist.
    const FileOpening found{opens, false, opening.refused ? *opening.refused->error : opening.error, opening.refused};
    if (opens)
        startEditing(std::move(*opening.draft), true);
    return found;
}

bool CardSetDocument::savesInPlace() const
{
    // An empty path means a set never saved, which has no file to write back to.
    return !draft_.path().empty() && !isExample_ && isEditable();
}

QString CardSetDocument::saveFolder(const QString& ownFolder) const
{
    const bool hasOwnFile = !draft_.path().empty() && !isExample_;
    // Unlike savesInPlace, this ignores isEditable, so a file not read whole is still offered its
    // own folder; a new set or an example is offered ownFolder.
    return hasOwnFile ? QFileInfo(toQString(draft_.path())).absolutePath() : ownFolder;
}

SaveOutcome CardSetDocument::saveTo(const std::filesystem::path& path)
{
    const SaveOutcome outcome = draft_.save(path);
    // Only a save that succeeded makes an example an ordinary set; after a refused or failed save
    // it stays an example, so the next save still asks for a new file.
    if (outcome.result == SaveOutcome::Result::Saved)
        isExample_ = false;
    return outcome;
}

void CardSetDocument::edit(SetEdit* edit)
{
    // A draft not read whole takes no edits. The edit is deleted here because it was never pushed,
    // so the stack does not own it.
    if (!isEditable()) {
        delete edit;
        return;
    }
    // QUndoStack::push runs the edit's redo at once, which applies it to the draft; the stack then
    // owns the edit.
    undoStack_.push(edit);
}

std::string CardSetDocument::card(int pair, int side) const
{
    // at() throws std::out_of_range for a pair outside the set; side 0 is the first card and any
    // other value the second.
    const CardPair& cards = draft_.set().pairs.at(pair);
    return side == 0 ? cards.first : cards.second;
}

void CardSetDocument::typeCard(int pair, int side, const std::string& text)
{
    // The card's text before typing is passed in for undo to restore; the run number ties the
    // keystroke to the current run of typing.
    edit(new TypeCard(*this, pair, side, card(pair, side), text, typingRun_));
}

void CardSetDocument::typeTitle(const std::string& title)
{
    edit(new TypeTitle(*this, draft_.set().title, title, typingRun_));
}

void CardSetDocument::addPair(int at)
{
    // On a full set nothing is pushed, so the draft does not change.
    if (!draft_.isFull())
        edit(new AddPair(*this, at));
}

void CardSetDocument::removePair(int pair, std::optional<int> side)
{
    // The pair being removed is handed to the edit, for undo to put back.
    edit(new RemovePair(*this, pair, draft_.set().pairs.at(pair), side));
}

void CardSetDocument::movePair(int from, int to, std::optional<int> side)
{
    edit(new MovePair(*this, from, to, side));
}

void CardSetDocument::proposeReadings(int pair, int side, const std::string& withReadings)
{
    edit(new ProposeReadings(*this, pair, side, card(pair, side), withReadings));
}

void CardSetDocument::choosePicture(int pair, int side, const std::string& pictureItem)
{
    edit(new ChoosePicture(*this, pair, side, card(pair, side), pictureItem));
}

void CardSetDocument::undo()
{
    // The run advances even when there is nothing to undo.
    ++typingRun_;
    undoStack_.undo();
}

void CardSetDocument::redo()
{
    ++typingRun_;
    undoStack_.redo();
}

}  // namespace numorika
