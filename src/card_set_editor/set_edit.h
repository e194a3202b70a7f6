// The edits of a set in the card-set editor, as its undo stack keeps them:
// one kind a class. Each changes only the document's draft, and tells the
// document where it was, so that the window shows the set and puts the
// focus there.
#pragma once

#include "card_set_editor/card_set_document.h"

#include <QUndoCommand>

#include <string>

class QEvent;

namespace numorika {

class SetEdit : public QUndoCommand {
public:
    void redo() final;
    void undo() final;

protected:
    explicit SetEdit(CardSetDocument& document) : document_(document) {}
    // Changes draft, and says where the change was.
    virtual EditPlace make(CardSetDraft& draft) = 0;
    virtual EditPlace takeBack(CardSetDraft& draft) = 0;

private:
    CardSetDocument& document_;
};

// A card given new text: its pair and side, and its text before and after.
class CardEdit : public SetEdit {
public:
    CardEdit(CardSetDocument& document, int pair, int side, std::string before, std::string after);

protected:
    EditPlace make(CardSetDraft& draft) override;
    EditPlace takeBack(CardSetDraft& draft) override;
    bool isTheSameCard(const CardEdit& other) const { return other.pair_ == pair_ && other.side_ == side_; }
    void takeLaterText(const CardEdit& later) { after_ = later.after_; }

private:
    int pair_;
    int side_;
    std::string before_;
    std::string after_;
};

// Letters typed into a card. Typing on in the same card, in one run of
// typing (which an undo or a redo ends), makes one edit.
class TypeCard final : public CardEdit {
public:
    TypeCard(CardSetDocument& document, int pair, int side, std::string before, std::string after, int typingRun);
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

private:
    int typingRun_;
};

// 「ふりがな」: the readings the dictionary proposes written over a card's
// kanji; an edit of its own, never merged with what was typed before it.
class ProposeReadings final : public CardEdit {
public:
    using CardEdit::CardEdit;
};

// 「え を えらぶ」: a card made the picture chosen, an edit of its own.
class ChoosePicture final : public CardEdit {
public:
    using CardEdit::CardEdit;
};

// Letters typed into the title; typing on in one run makes one edit.
class TypeTitle final : public SetEdit {
public:
    TypeTitle(CardSetDocument& document, std::string before, std::string after, int typingRun);
    int id() const override;
    bool mergeWith(const QUndoCommand* other) override;

protected:
    EditPlace make(CardSetDraft& draft) override;
    EditPlace takeBack(CardSetDraft& draft) override;

private:
    std::string before_;
    std::string after_;
    int typingRun_;
};

// An empty pair added as pair at; its first card takes the focus.
class AddPair final : public SetEdit {
public:
    AddPair(CardSetDocument& document, int at) : SetEdit(document), at_(at) {}

protected:
    EditPlace make(CardSetDraft& draft) override;
    EditPlace takeBack(CardSetDraft& draft) override;

private:
    int at_;
};

// Pair at taken out, and put back whole by an undo. side is the card that
// had the focus.
class RemovePair final : public SetEdit {
public:
    RemovePair(CardSetDocument& document, int at, CardPair removed, std::optional<int> side);

protected:
    EditPlace make(CardSetDraft& draft) override;
    EditPlace takeBack(CardSetDraft& draft) override;

private:
    int at_;
    CardPair removed_;
    std::optional<int> side_;
};

// Pair from moved to to, the pairs between up or down by one. The same card
// keeps the focus.
class MovePair final : public SetEdit {
public:
    MovePair(CardSetDocument& document, int from, int to, std::optional<int> side);

protected:
    EditPlace make(CardSetDraft& draft) override;
    EditPlace takeBack(CardSetDraft& draft) override;

private:
    int from_;
    int to_;
    std::optional<int> side_;
};

// For an event filter on a text field: keeps the undo and redo keys from
// the field's own history, so that one press undoes the set's last edit
// wherever the focus is. True when event was such a key, and is kept.
bool keepUndoKeysFromField(QEvent* event);

}  // namespace numorika
