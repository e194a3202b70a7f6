// The pairs of a set being made, one row a pair: its number, its two cards,
// and what is wrong with them. As many rows as the set has pairs, in an area
// that scrolls, so that every pair is in reach on a small screen.
#pragma once

#include "cards/card_set_checks.h"

#include <QScrollArea>

#include <array>
#include <optional>
#include <vector>

class QGridLayout;
class QLineEdit;

namespace numorika {

class Label;

// Shows problems in label beside the fields they are about: each field is
// tinted by the worst of those of its own side and of no side in
// particular, and screen readers read them as the field's description.
void showProblemsBeside(Label* label, const std::vector<const SetProblem*>& problems,
                        const std::vector<QLineEdit*>& fields);

class PairTable final : public QScrollArea {
    Q_OBJECT
public:
    explicit PairTable(QWidget* parent);

    // Shows one row a pair. A field whose text is already the card's is
    // left alone, so that what was typed in it can still be undone there.
    void showPairs(const std::vector<CardPair>& pairs);
    void showProblems(int pair, const std::vector<const SetProblem*>& problems);
    // Whether the cards can only be looked at, not typed in.
    void setReadOnly(bool readOnly);
    // Marks the number of the pair the pair buttons act on; -1 for none.
    void markChosen(int pair);

    QLineEdit* card(int pair, int side) const { return rows_.at(pair).cards[side]; }
    // The side of the card field that has the focus, if one has.
    std::optional<int> focusedSide() const;
    // The side of the card field that last had the focus, if one had: the
    // card a button acts on after it took the focus.
    std::optional<int> lastFocusedSide() const { return lastFocusedSide_; }

signals:
    void cardEdited(int pair, int side, const QString& text);
    // A card field of pair got the focus.
    void pairEntered(int pair);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        Label* number = nullptr;
        std::array<QLineEdit*, 2> cards{};
        Label* problems = nullptr;
    };

    void addRow();

    QWidget* rowsArea_;
    QGridLayout* grid_;
    std::vector<Row> rows_;  // shown or not, never fewer than have been shown
    int shownRows_ = 0;
    bool readOnly_ = false;
    std::optional<int> lastFocusedSide_;
};

}  // namespace numorika
