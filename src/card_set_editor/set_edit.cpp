#include "card_set_editor/set_edit.h"

#include <QKeyEvent>

namespace numorika {
namespace {

// The one kind of edit the undo stack merges.
constexpr int kTypingId = 1;

}  // namespace

SetEdit::SetEdit(std::function<void()> make, std::function<void()> takeBack, Typed typed)
    : make_(std::move(make)), takeBack_(std::move(takeBack)), typed_(typed)
{
}

int SetEdit::id() const
{
    return typed_.field == kNoField ? -1 : kTypingId;
}

bool SetEdit::mergeWith(const QUndoCommand* other)
{
    const auto* typed = static_cast<const SetEdit*>(other);
    if (typed->typed_ != typed_)
        return false;
    make_ = typed->make_;
    return true;
}

bool keepUndoKeysFromField(QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride)
        return false;
    const auto* keys = static_cast<QKeyEvent*>(event);
    if (!keys->matches(QKeySequence::Undo) && !keys->matches(QKeySequence::Redo))
        return false;
    event->ignore();
    return true;
}

}  // namespace numorika
