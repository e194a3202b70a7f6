// An edit of the set in the card-set editor, as its undo stack keeps it.
#pragma once

#include <QUndoCommand>

class QEvent;

#include <functional>

namespace numorika {

// What makes the edit and what takes it back. Typing on in the same field
// makes one edit, however many letters it takes.
class SetEdit final : public QUndoCommand {
public:
    static constexpr int kNoField = -1;

    // Where an edit was typed: the field (any number no other field has)
    // and the run of typing, which an undo or a redo ends.
    struct Typed {
        int field;
        int run;
        friend bool operator==(const Typed&, const Typed&) = default;
    };

    // typed is left out for an edit of the pairs themselves.
    SetEdit(std::function<void()> make, std::function<void()> takeBack, Typed typed = {kNoField, 0});

    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;
    void redo() override { make_(); }
    void undo() override { takeBack_(); }

private:
    std::function<void()> make_;
    std::function<void()> takeBack_;
    Typed typed_;
};

// For an event filter on a text field: keeps the undo and redo keys from
// the field's own history, so that one press undoes the set's last edit
// wherever the focus is. True when event was such a key, and is kept.
bool keepUndoKeysFromField(QEvent* event);

}  // namespace numorika
