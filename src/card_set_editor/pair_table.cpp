/*
 * Shows the set's pairs as grid rows inside a scroll area: a number, two card fields and a
 * problems label. Rows for kMaxPairs pairs are made up front, and more are added when a set needs
 * them. They are hidden rather than removed, and shownRows_ counts those that hold pairs. Typing
 * leaves as cardEdited, and focusing a card leaves as pairEntered after lastFocusedSide_ is
 * recorded. The window pushes back the pairs, each pair's problems and the chosen pair.
 */
#include "card_set_editor/pair_table.h"

#include "card_set_editor/card_set_editor_texts.h"
#include "card_set_editor/set_edit.h"
#include "messages/card_set_messages.h"
#include "widgets/accessibility.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QEvent>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace numorika {
namespace {

const QColor kCurrentPairColor(200, 220, 255);
const QColor kStopsColor(192, 0, 0);
const QColor kStopsFieldColor(255, 210, 210);
const QColor kWarnsColor(150, 90, 0);
const QColor kWarnsFieldColor(255, 240, 190);

constexpr int kNumberWidth = 28;
constexpr int kCardWidth = 156;
constexpr int kRowHeight = 28;
constexpr int kProblemsWidth = 344;

// False for an empty list, so a field with no problems never gets the stopping colour.
bool anyStops(const std::vector<const SetProblem*>& problems)
{
    return std::any_of(problems.begin(), problems.end(), [](auto* p) { return p->stopsSaving(); });
}

// Tints a field by the worst of its problems: red when one stops saving.
void tint(QLineEdit* field, const std::vector<const SetProblem*>& problems)
{
    // Starts from the parent's palette each time, so a field whose problems are gone loses its old
    // tint.
    QPalette palette = field->parentWidget()->palette();
    if (!problems.empty())
        palette.setColor(QPalette::Base, anyStops(problems) ? kStopsFieldColor : kWarnsFieldColor);
    field->setPalette(palette);
}

// An empty list gives an empty string, which clears the label or the description.
QString joinedTexts(const std::vector<const SetProblem*>& problems)
{
    QStringList texts;
    for (const SetProblem* problem : problems)
        texts << problemText(*problem);
    return texts.join(QChar(' '));
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

}  // namespace

// A problem with a negative side concerns the whole pair and reaches both fields. For {warning on
// side 1, stop on side -1}, the label is red with both texts. Field 0 gets only the stop, and
// field 1 gets both; both fields turn red.
void showProblemsBeside(Label* label, const std::vector<const SetProblem*>& problems,
                        const std::vector<QLineEdit*>& fields)
{
    label->setText(joinedTexts(problems));
    label->setTextColor(anyStops(problems) ? kStopsColor : kWarnsColor);
    for (int side = 0; side < int(fields.size()); ++side) {
        std::vector<const SetProblem*> own;
        std::copy_if(problems.begin(), problems.end(), std::back_inserter(own),
                     [&](auto* p) { return p->side == side || p->side < 0; });
        tint(fields[side], own);
        fields[side]->setAccessibleDescription(joinedTexts(own));
    }
}

PairTable::PairTable(QWidget* parent)
    : QScrollArea(parent), rowsArea_(new QWidget), grid_(new QGridLayout(rowsArea_))
{
    setWidgetResizable(true);
    setFrameShape(QFrame::NoFrame);
    // The cards take the focus, and the area scrolls to the one that has it.
    setFocusPolicy(Qt::NoFocus);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setContentsMargins(0, 0, 0, 0);
    grid_->setHorizontalSpacing(8);
    grid_->setVerticalSpacing(4);
    grid_->setColumnStretch(3, 1);
    // The rows stay together at the top however tall the area is.
    grid_->setRowStretch(kMaxPairs * 4, 1);
    setWidget(rowsArea_);
    // Made before the window's buttons, so that Tab reaches the cards first.
    while (rows_.size() < std::size_t(kMaxPairs))
        addRow();
}

void PairTable::addRow()
{
    // A row's index is both its pair and its grid row.
    const int pair = int(rows_.size());
    const QString number = QString::number(pair + 1);
    Row row;
    row.number = new Label(number, Alignment::Centred, rowsArea_);
    row.number->setObjectName("pairNumber" + number);
    row.number->setFixedSize(kNumberWidth, kRowHeight - 2);
    row.number->setPlacement(Placement::Middle);
    grid_->addWidget(row.number, pair, 0, Qt::AlignVCenter);
    for (int side = 0; side < 2; ++side) {
        auto* card = new QLineEdit(rowsArea_);
        card->setObjectName((side == 0 ? "firstCard" : "secondCard") + number);
        card->setFont(gameFont(kPGothic, 12));
        card->setMinimumWidth(kCardWidth);
        card->setFixedHeight(kRowHeight - 2);
        card->setAccessibleName(EditorTexts::cardName(pair, side));
        // A row added later still takes the read-only state already set.
        card->setReadOnly(readOnly_);
        // The filter watches the fields for focus and undo keys.
        card->installEventFilter(this);
        keepTextUnselectedOnTab(*card);
        // A row kept hidden for pairs to come holds no pair of the set.
        connect(card, &QLineEdit::textEdited, this, [this, pair, side](const QString& text) {
            // shownRows_ is read at the moment of the edit, not when the row was made.
            if (pair < shownRows_)
                emit cardEdited(pair, side, text);
        });
        grid_->addWidget(card, pair, 1 + side, Qt::AlignVCenter);
        row.cards[side] = card;
    }
    row.problems = new Label(QString(), Alignment::Left, rowsArea_);
    row.problems->setObjectName("pairProblems" + number);
    row.problems->setMinimumSize(kProblemsWidth / 2, kRowHeight);
    row.problems->setWrap(Wrap::WholeWords);
    grid_->addWidget(row.problems, pair, 3);
    rows_.push_back(row);
    // Rows for pairs the game does not read come after the buttons unless
    // put after the row before.
    if (pair >= kMaxPairs) {
        QWidget::setTabOrder(rows_[pair - 1].cards[1], row.cards[0]);
        QWidget::setTabOrder(row.cards[0], row.cards[1]);
    }
}

void PairTable::showPairs(const std::vector<CardPair>& pairs)
{
    // Rows only grow; a shorter set hides the extra rows.
    while (rows_.size() < pairs.size())
        addRow();
    for (int pair = 0; pair < int(rows_.size()); ++pair) {
        const Row& row = rows_[pair];
        const bool shown = pair < int(pairs.size());
        for (QWidget* control : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.cards[0]),
                                 static_cast<QWidget*>(row.cards[1]), static_cast<QWidget*>(row.problems)})
            control->setVisible(shown);
        if (!shown)
            continue;
        for (int side = 0; side < 2; ++side) {
            const QString text = qs(side == 0 ? pairs[pair].first : pairs[pair].second);
            // Only a card whose text differs is rewritten. Rewriting sets the cursor in QLineEdit,
            // so this spares the field being typed in.
            if (row.cards[side]->text() != text)
                setTextQuietly(*row.cards[side], text);
        }
    }
    shownRows_ = int(pairs.size());
}

void PairTable::showProblems(int pair, const std::vector<const SetProblem*>& problems)
{
    // at() throws for a pair without a row.
    const Row& row = rows_.at(pair);
    showProblemsBeside(row.problems, problems, {row.cards[0], row.cards[1]});
}

void PairTable::setReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    for (const Row& row : rows_)
        for (QLineEdit* card : row.cards)
            card->setReadOnly(readOnly);
}

void PairTable::markChosen(int pair)
{
    // Every other number gets the window's colour, so the previous highlight clears; -1 clears
    // them all.
    for (int i = 0; i < int(rows_.size()); ++i)
        rows_[i].number->setBoxed(i == pair ? kCurrentPairColor : palette().color(QPalette::Window));
    if (pair >= 0 && pair < shownRows_)
        ensureWidgetVisible(rows_[pair].cards[0]);
}

// Nothing when the focus is outside all of the cards.
std::optional<int> PairTable::focusedSide() const
{
    for (const Row& row : rows_)
        for (int side = 0; side < 2; ++side)
            if (row.cards[side]->hasFocus())
                return side;
    return std::nullopt;
}

bool PairTable::eventFilter(QObject* watched, QEvent* event)
{
    if (keepUndoKeysFromField(event))
        return true;
    // Focus in a hidden row, or on anything but a card, emits nothing.
    if (event->type() == QEvent::FocusIn)
        for (int pair = 0; pair < shownRows_; ++pair)
            if (const auto field = std::ranges::find(rows_[pair].cards, watched); field != rows_[pair].cards.end()) {
                lastFocusedSide_ = int(field - rows_[pair].cards.begin());
                emit pairEntered(pair);
            }
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace numorika
