/*
 * Carries out the editor's undo commands. SetEdit's redo and undo run the subclass's make or
 * takeBack on the document's draft, then pass the place it returns to document_.tellEdited. The
 * typing commands give Qt's undo stack an id, so that pushes of the same kind can merge when they
 * share a typing run. keepUndoKeysFromField lets the undo keys reach the set's undo stack instead
 * of a text field's own history.
 */
#include "card_set_editor/set_edit.h"

#include <QKeyEvent>

namespace numorika {
namespace {

// The kinds of edit the undo stack merges: typing on in one field.
enum MergingEdit { kTypingInCard = 1, kTypingInTitle };

}  // namespace

void SetEdit::redo()
{
    // QUndoStack also calls redo when a command is pushed, so pushing an edit is what first
    // applies it.
    document_.tellEdited(make(document_.draftToEdit()));
}

void SetEdit::undo()
{
    document_.tellEdited(takeBack(document_.draftToEdit()));
}

CardEdit::CardEdit(CardSetDocument& document, int pair, int side, std::string before, std::string after)
    : SetEdit(document), pair_(pair), side_(side), before_(std::move(before)), after_(std::move(after))
{
}

EditPlace CardEdit::make(CardSetDraft& draft)
{
    draft.setCard(pair_, side_, after_);
    return {pair_, side_};
}

EditPlace CardEdit::takeBack(CardSetDraft& draft)
{
    draft.setCard(pair_, side_, before_);
    return {pair_, side_};
}

TypeCard::TypeCard(CardSetDocument& document, int pair, int side, std::string before, std::string after,
                   int typingRun)
    : CardEdit(document, pair, side, std::move(before), std::move(after)), typingRun_(typingRun)
{
}

int TypeCard::id() const
{
    return kTypingInCard;
}

bool TypeCard::mergeWith(const QUndoCommand* other)
{
    // The stack only offers a command with the same id, so other is a TypeCard and the static_cast
    // holds.
    const auto* typed = static_cast<const TypeCard*>(other);
    // A different card or a new typing run starts a new edit. When merged, this keeps its own
    // before_ text and takes the later after_, so one undo restores the text from before the whole
    // run.
    if (!isTheSameCard(*typed) || typed->typingRun_ != typingRun_)
        return false;
    takeLaterText(*typed);
    return true;
}

TypeTitle::TypeTitle(CardSetDocument& document, std::string before, std::string after, int typingRun)
    : SetEdit(document), before_(std::move(before)), after_(std::move(after)), typingRun_(typingRun)
{
}

int TypeTitle::id() const
{
    return kTypingInTitle;
}

bool TypeTitle::mergeWith(const QUndoCommand* other)
{
    const auto* typed = static_cast<const TypeTitle*>(other);
    if (typed->typingRun_ != typingRun_)
        return false;
    after_ = typed->after_;
    return true;
}

// The title is no pair's: the pair chosen stays, and so does the focus.
EditPlace TypeTitle::make(CardSetDraft& draft)
{
    draft.setTitle(after_);
    return {};
}

EditPlace TypeTitle::takeBack(CardSetDraft& draft)
{
    draft.setTitle(before_);
    return {};
}

EditPlace AddPair::make(CardSetDraft& draft)
{
    draft.insertPair(at_);
    return {at_, 0};
}

EditPlace AddPair::takeBack(CardSetDraft& draft)
{
    draft.removePair(at_);
    // The place is the pair before the one added: undoing an add at 3 puts the place at pair 2,
    // side 0.
    return {at_ - 1, 0};
}

RemovePair::RemovePair(CardSetDocument& document, int at, CardPair removed, std::optional<int> side)
    : SetEdit(document), at_(at), removed_(std::move(removed)), side_(side)
{
}

// The pair after the one removed takes its place, or the one before when
// it was the last.
EditPlace RemovePair::make(CardSetDraft& draft)
{
    draft.removePair(at_);
    return {at_, side_};
}

EditPlace RemovePair::takeBack(CardSetDraft& draft)
{
    draft.putBackPair(at_, removed_);
    // The pair goes back at its old index whole, and the place uses side 0 when no card had the
    // focus.
    return {at_, side_.value_or(0)};
}

MovePair::MovePair(CardSetDocument& document, int from, int to, std::optional<int> side)
    : SetEdit(document), from_(from), to_(to), side_(side)
{
}

EditPlace MovePair::make(CardSetDraft& draft)
{
    draft.movePair(from_, to_);
    return {to_, side_};
}

EditPlace MovePair::takeBack(CardSetDraft& draft)
{
    // A single move is reversed by moving back from to_ to from_: moving 1 to 4 and then 4 to 1
    // restores the order.
    draft.movePair(to_, from_);
    return {from_, side_};
}

bool keepUndoKeysFromField(QEvent* event)
{
    // Qt sends ShortcutOverride before a key is handled as a shortcut. A text field accepts it for
    // its own undo and redo; ignoring it here lets the window's shortcut take the key instead.
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* keys = static_cast<const QKeyEvent*>(event);
    if (!keys->matches(QKeySequence::Undo) && !keys->matches(QKeySequence::Redo))
        return false;
    event->ignore();
    return true;
}

}  // namespace numorika
