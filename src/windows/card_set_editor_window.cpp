/*
 * Builds the card-set editor and keeps its widgets in step with draft_. Each edit in the title
 * field or a card field writes into the draft, then showProblems re-checks the whole set: it tints
 * the fields, fills the problem labels beside them and refreshes the playable-count boxes and the
 * summary. Opening a set, choosing an example, and adding, removing or moving a pair go through
 * showSet, which rewrites every visible field from the draft, then through choosePair, which
 * records the current pair and enables the pair buttons to match it. Choosing a file, choosing an
 * example, closing and ending the game first pass settleChanges, so unsaved changes are saved, let
 * go or kept. The status line reports the last open or save, using the caption helpers at the top.
 */
#include "windows/card_set_editor_window.h"

#include "messages/card_set_messages.h"
#include "widgets/controls.h"
#include "widgets/file_paths.h"
#include "widgets/fonts.h"
#include "widgets/full_width.h"
#include "windows/editor_dialogs.h"
#include "windows/title_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QShortcut>

#include <algorithm>
#include <functional>

namespace numorika {
namespace {

// What the editor says, in one place.
QString windowCaption() { return QStringLiteral("カードをつくる"); }
QString headingCaption() { return QStringLiteral("カードをつくる"); }
QString setTitleCaption() { return QStringLiteral("だいめい"); }
QString firstCardsCaption() { return QStringLiteral("ひだりの カード"); }
QString secondCardsCaption() { return QStringLiteral("みぎの カード"); }
QString problemsCaption() { return QStringLiteral("ちゅうい"); }
// The pair index is zero-based and is shown from one, so pair 0, side 1 names the second-side card
// of pair 1.
QString cardName(int pair, int side)
{
    return QStringLiteral("%1ばんめの ペアの %2の カード").arg(QString::number(pair + 1), cardSideName(side));
}
QString addPairCaption() { return QStringLiteral("ペアを ふやす"); }
QString addPairKeys() { return QStringLiteral("Ctrl+Enter"); }
QString removePairCaption() { return QStringLiteral("ペアを けす"); }
QString removePairKeys() { return QStringLiteral("Ctrl+Delete"); }
QString moveUpCaption() { return QStringLiteral("うえへ"); }
QString moveUpKeys() { return QStringLiteral("Alt+↑"); }
QString moveDownCaption() { return QStringLiteral("したへ"); }
QString moveDownKeys() { return QStringLiteral("Alt+↓"); }
QString openCaption() { return QStringLiteral("ひらく"); }
QString exampleCaption() { return QStringLiteral("おてほん"); }
QString saveCaption() { return QStringLiteral("ほぞん"); }
QString saveKeys() { return QStringLiteral("Ctrl+S"); }
QString playCaption() { return QStringLiteral("あそぶ"); }
QString closeCaption() { return QStringLiteral("とじる"); }
QString countsCaption() { return QStringLiteral("あそべる まいすう"); }
// Gives a count label its accessible name, so a screen reader says whether the set fills that
// count, which the box colour alone does not convey.
QString countName(const QString& caption, bool fills)
{
    return fills ? QStringLiteral("%1: あそべます").arg(caption)
                 : QStringLiteral("%1: ペアが たりません").arg(caption);
}
// The pair count is written with fullWidthNumber, and the playable counts are joined with an
// ideographic comma.
QString summaryText(int pairs, const QStringList& playableCounts)
{
    return QStringLiteral("ペアが %1くみ: %2で あそべます。ゲームは うえの ペアから じゅんに つかいます。")
        .arg(fullWidthNumber(pairs), playableCounts.join(QStringLiteral("、")));
}
QString newSetName() { return QStringLiteral("あたらしい カード"); }
// Qt puts its window-modified mark at [*], and only while setWindowModified(true) is in force, so
// showFileName and showProblems both keep that flag current.
QString windowTitleText(const QString& name, bool isExample)
{
    return isExample ? QStringLiteral("%1（おてほん）[*] - カードをつくる").arg(name)
                     : QStringLiteral("%1[*] - カードをつくる").arg(name);
}
// An empty title falls back to a default name, and ".txt" is appended, so a title of "abc"
// suggests "abc.txt". save replaces any '/' with '_' before passing the title here.
QString suggestedFileName(const QString& title)
{
    return (title.isEmpty() ? QStringLiteral("カード") : title) + QStringLiteral(".txt");
}
QString notACardSetStatus(const QString& name, CardSetError error)
{
    return QStringLiteral("「%1」は カードに できません。%2").arg(name, refusalReason(error));
}
QString newFileStatus(const QString& name)
{
    return QStringLiteral("「%1」は まだ ありません。ほぞんすると できます。").arg(name);
}
QString openedStatus(const QString& name) { return QStringLiteral("「%1」を ひらきました。").arg(name); }
QString exampleStatus(const QString& title)
{
    return QStringLiteral("おてほんの「%1」です。ほぞんすると、あたらしい ファイルに なります。").arg(title);
}
QString notSavedStatus() { return QStringLiteral("ほぞんしませんでした。"); }

QString savedStatus(TextEncoding encoding)
{
    // Any encoding other than Cp932 gets the second message.
    if (encoding == TextEncoding::Cp932)
        return QStringLiteral("ほぞんしました（シフトJIS）。");
    return QStringLiteral("ほぞんしました（UTF-8）。シフトJISに ない もじが あるからです。");
}

// A heading line comes first, then one line per stopping problem with its place, joined by
// newlines. The status label is 48 pixels high to make room for several lines.
QString refusedStatus(const std::vector<SetProblem>& stoppingProblems)
{
    QStringList lines{QStringLiteral("ほぞんできません。")};
    for (const SetProblem& problem : stoppingProblems)
        lines << problemWithPlace(problem);
    return lines.join(QChar('\n'));
}

QString whyNotWritten(SaveOutcome::Failure failure)
{
    // The final return sits outside the switch, so Other, and any value not listed, both get the
    // generic message.
    switch (failure) {
    case SaveOutcome::Failure::NotWritable: return QStringLiteral("ここには かきこめません。");
    case SaveOutcome::Failure::DiskFull: return QStringLiteral("もう かきこめる ばしょが ありません。");
    case SaveOutcome::Failure::NoSuchFolder: return QStringLiteral("その フォルダは ありません。");
    case SaveOutcome::Failure::Other: break;
    }
    return QStringLiteral("ファイルに かけませんでした。");
}

QString failedStatus(const SaveOutcome& outcome)
{
    const QString failed = QStringLiteral("ほぞんできませんでした。%1").arg(whyNotWritten(outcome.failure));
    // The second line is added only when a file was already at the path when the save failed.
    if (!outcome.fileWasThere)
        return failed;
    return failed + QChar('\n') + QStringLiteral("もとの ファイルは そのままです。");
}

}  // namespace

// Static, so it can be used without a window. Saved reports the encoding written, Refused lists
// the stopping problems, and Failed, like any unlisted result, falls through to failedStatus.
QString CardSetEditorWindow::saveOutcomeText(const SaveOutcome& outcome)
{
    switch (outcome.result) {
    case SaveOutcome::Result::Saved: return savedStatus(outcome.encoding);
    case SaveOutcome::Result::Refused: return refusedStatus(outcome.stoppingProblems);
    case SaveOutcome::Result::Failed: break;
    }
    return failedStatus(outcome);
}

namespace {

const QColor kFileButtonColor(255, 255, 192);
const QColor kPlayButtonColor(128, 128, 255);
const QColor kFillableColor(128, 255, 128);
const QColor kUnfillableColor(224, 224, 224);
// Marks the current pair's number box. Rows that are not current are boxed in the window's own
// colour instead.
const QColor kCurrentPairColor(200, 220, 255);
// The problem colours come in pairs. A darker text colour is used for the problem labels, and a
// light base colour is used for the fields, one pair for problems that stop saving and one for
// warnings.
const QColor kStopsColor(192, 0, 0);
const QColor kStopsFieldColor(255, 210, 210);
const QColor kWarnsColor(150, 90, 0);
const QColor kWarnsFieldColor(255, 240, 190);

// Where the rows of pairs lie.
constexpr int kRowTop = 116;
// Row n's fields sit at kRowTop + n * kRowPitch. For example, pair index 2 has its top at 176, and
// each 26-pixel field leaves a 4-pixel gap before the next row.
constexpr int kRowPitch = 30;
// The buttons span x 736 to 844, which is the same right edge as the status label (16 + 828).
constexpr int kButtonLeft = 736;
constexpr int kButtonWidth = 108;

// QString::fromStdString reads the bytes as UTF-8.
QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

// Only the last component of the path is shown, in the window title and in status messages.
QString fileName(const std::filesystem::path& path)
{
    return QFileInfo(toQString(path)).fileName();
}

// Tints a field by the worst of its problems: red when one stops saving.
void tint(QLineEdit* field, const std::vector<const SetProblem*>& problems)
{
    // The palette is copied from the parent each time, so a field whose problems are gone loses
    // its old tint rather than keeping it.
    QPalette palette = field->parentWidget()->palette();
    const bool stops = std::any_of(problems.begin(), problems.end(), [](auto* p) { return p->stopsSaving(); });
    // With no problems, the parent's base colour stays. With any problem, a single stopping one is
    // enough to make the field red.
    if (!problems.empty())
        palette.setColor(QPalette::Base, stops ? kStopsFieldColor : kWarnsFieldColor);
    field->setPalette(palette);
}

// Texts are joined by spaces. An empty list gives an empty string, which clears the label.
QString joinedTexts(const std::vector<const SetProblem*>& problems)
{
    QStringList texts;
    for (const SetProblem* problem : problems)
        texts << problemText(*problem);
    return texts.join(QChar(' '));
}

// The problems in a label beside the fields they are about; a field shows
// those of its own side, and those of no side in particular.
void showBeside(Label* label, const std::vector<const SetProblem*>& problems, const std::vector<QLineEdit*>& fields)
{
    // The label's colour weighs every problem of the row, while each field is tinted only by the
    // problems of its own side.
    const bool stops = std::any_of(problems.begin(), problems.end(), [](auto* p) { return p->stopsSaving(); });
    label->setText(joinedTexts(problems));
    label->setTextColor(stops ? kStopsColor : kWarnsColor);
    // The side number is the field's position in fields. The title passes one field, so it is
    // treated as side 0.
    for (int side = 0; side < int(fields.size()); ++side) {
        std::vector<const SetProblem*> own;
        std::copy_if(problems.begin(), problems.end(), std::back_inserter(own),
                     [&](auto* p) { return p->side == side || p->side < 0; });
        tint(fields[side], own);
        // Gives the same texts as an accessible description, so the problems are read out with the
        // field.
        fields[side]->setAccessibleDescription(joinedTexts(own));
    }
}

// The pair must match exactly. Title and whole-set problems keep the default of -1. The returned
// pointers point into problems, so that vector must outlive the result, as the local in
// showProblems does.
std::vector<const SetProblem*> problemsAt(const std::vector<SetProblem>& problems, ProblemPlace place, int pair = -1)
{
    std::vector<const SetProblem*> found;
    for (const SetProblem& problem : problems)
        if (problem.place == place && problem.pair == pair)
            found.push_back(&problem);
    return found;
}

}  // namespace

CardSetEditorWindow::CardSetEditorWindow(EditorServices services)
    : GameWindow({windowCaption(), QSize(860, 690), QPoint(80, 30)}),
      services_(services)
{
    // Every widget must exist before startEditing runs. showSet, choosePair and showProblems touch
    // the rows, the pair buttons and the count labels, so the create calls come first.
    createTitleControls();
    createRows();
    createButtons();
    createCountControls();
    createShortcuts();
    startEditing(CardSetDraft(), false, QString());
}

void CardSetEditorWindow::createTitleControls()
{
    auto* heading = placed(new Label(headingCaption(), Alignment::Left, this), "titleLabel",
                           {16, 8, 300, 36});
    heading->setFont(gameFont(kPGothic, 18, true));
    auto* caption = placed(new Label(setTitleCaption(), Alignment::Left, this), "setTitleLabel",
                           {16, 56, 72, 24});
    caption->setFont(gameFont(kPGothic, 12, true));
    titleEdit_ = placed(new QLineEdit(this), "setTitleEdit", {92, 52, 276, 28});
    titleEdit_->setFont(gameFont(kPGothic, 12));
    titleEdit_->setAccessibleName(setTitleCaption());
    // textEdited fires only on typing, not on setText. So showSet can rewrite the field without
    // the write looping back into the draft.
    connect(titleEdit_, &QLineEdit::textEdited, this, [this](const QString& title) {
        draft_.setTitle(title.toStdString());
        showProblems();
    });
    titleProblems_ = placed(new Label(QString(), Alignment::Left, this), "setTitleProblems", {376, 50, 344, 34});

    // The headings' left edges of 48, 212 and 376 line up with the two card columns (48 + side *
    // 164) and with the problem labels below them.
    struct ColumnHeading {
        QString text;
        const char* name;
        int left;
    };
    for (const ColumnHeading& heading : {ColumnHeading{firstCardsCaption(), "firstCardsLabel", 48},
                                         ColumnHeading{secondCardsCaption(), "secondCardsLabel", 212},
                                         ColumnHeading{problemsCaption(), "problemsLabel", 376}})
        placed(new Label(heading.text, Alignment::Left, this), heading.name,
               {heading.left, 94, 156, 20})
            ->setFont(gameFont(kPGothic, 10.5, true));
}

void CardSetEditorWindow::createRows()
{
    // All kMaxPairs rows are made up front. showSet shows only the first pairCount of them, so row
    // i always shows pairs[i].
    for (int pair = 0; pair < kMaxPairs; ++pair) {
        PairRow& row = rows_[pair];
        const int top = kRowTop + pair * kRowPitch;
        const QString number = QString::number(pair + 1);
        // The number's box is as high as its text, level with the fields.
        row.number = placed(new Label(number, Alignment::Centred, this), qPrintable("pairNumber" + number),
                            {16, top + 3, 28, 20});
        for (int side = 0; side < 2; ++side) {
            const char* name = side == 0 ? "firstCard" : "secondCard";
            // The second card field sits at 48 + 164 = 212, which leaves an 8-pixel gap after the
            // first field's width of 156.
            QLineEdit* card = placed(new QLineEdit(this), qPrintable(name + number), {48 + side * 164, top, 156, 26});
            card->setFont(gameFont(kPGothic, 12));
            card->setAccessibleName(cardName(pair, side));
            // The window filters each card field's events, so a card getting focus makes its row
            // the current pair.
            card->installEventFilter(this);
            // pair and side are captured by value. Because row i shows pairs[i], an edit here
            // writes the card it shows.
            connect(card, &QLineEdit::textEdited, this, [this, pair, side](const QString& text) {
                draft_.setCard(pair, side, text.toStdString());
                showProblems();
            });
            row.cards[side] = card;
        }
        row.problems = placed(new Label(QString(), Alignment::Left, this), qPrintable("pairProblems" + number),
                              {376, top - 1, 344, 28});
    }
}

void CardSetEditorWindow::createButtons()
{
    // Sets the tooltip only when a key is given, so it shows the shortcut for buttons that have
    // one.
    const auto button = [this](QPushButton* made, const char* name, int top, int height, const QString& keys,
                               std::function<void()> action) {
        placed(made, name, {kButtonLeft, top, kButtonWidth, height});
        if (!keys.isEmpty())
            made->setToolTip(keys);
        connect(made, &QPushButton::clicked, this, std::move(action));
        return made;
    };
    // The add button's top is kRowTop, so the column of buttons starts level with the first row.
    addButton_ = button(new CaptionButton(addPairCaption(), this), "addPairButton", kRowTop, 32, addPairKeys(),
                        [this] { addPair(); });
    removeButton_ = button(new CaptionButton(removePairCaption(), this), "removePairButton", 154, 32,
                           removePairKeys(), [this] { removePair(); });
    upButton_ = button(new CaptionButton(moveUpCaption(), this), "moveUpButton", 192, 32, moveUpKeys(),
                       [this] { movePair(-1); });
    downButton_ = button(new CaptionButton(moveDownCaption(), this), "moveDownButton", 230, 32, moveDownKeys(),
                         [this] { movePair(1); });
    button(new CaptionButton(openCaption(), this), "openButton", 296, 32, QString(), [this] { chooseFile(); });
    button(new CaptionButton(exampleCaption(), this), "exampleButton", 334, 32, QString(), [this] { chooseExample(); });
    button(new FlatButton(saveCaption(), kFileButtonColor, this), "saveButton", 400, 44, saveKeys(), [this] { save(); });
    button(new FlatButton(playCaption(), kPlayButtonColor, this), "playButton", 452, 56, QString(), [this] { play(); });
    button(new CaptionButton(closeCaption(), this), "closeButton", 534, 32, QString(), [this] { close(); });
}

void CardSetEditorWindow::createCountControls()
{
    placed(new Label(countsCaption(), Alignment::Left, this), "countsLabel", {16, 580, 120, 20});
    // Count label i sits at x 140 + i * 64 (for example, i = 2 at 268). Its index matches
    // kCardCounts and the index showCounts uses.
    for (std::size_t i = 0; i < kCardCounts.size(); ++i) {
        auto* label = placed(new Label(cardCountCaption(kCardCounts[i]), Alignment::Centred, this),
                             qPrintable(QStringLiteral("countLabel%1").arg(kCardCounts[i])),
                             {140 + int(i) * 64, 576, 58, 24});
        label->setFont(gameFont(kPGothic, 10.5, true));
        countLabels_[i] = label;
    }
    summary_ = placed(new Label(QString(), Alignment::Left, this), "summaryLabel", {16, 608, 704, 20});
    status_ = placed(new Label(QString(), Alignment::Left, this), "statusLabel", {16, 634, 828, 48});
}

// Keys for what the pair buttons do, so that the hands stay on the rows.
void CardSetEditorWindow::createShortcuts()
{
    // Each shortcut is owned by the window, so it works from any field in it, including the card
    // fields.
    const auto shortcut = [this](QKeyCombination keys, std::function<void()> action) {
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, std::move(action));
    };
    // Both Return and the keypad's Enter add a pair.
    shortcut(Qt::CTRL | Qt::Key_Return, [this] { addPair(); });
    shortcut(Qt::CTRL | Qt::Key_Enter, [this] { addPair(); });
    shortcut(Qt::CTRL | Qt::Key_Delete, [this] { removePair(); });
    shortcut(Qt::ALT | Qt::Key_Up, [this] { movePair(-1); });
    shortcut(Qt::ALT | Qt::Key_Down, [this] { movePair(1); });
    shortcut(Qt::CTRL | Qt::Key_S, [this] { save(); });
}

void CardSetEditorWindow::startEditing(CardSetDraft draft, bool isExample, const QString& status)
{
    // Replaces the draft and shows it. Choosing pair -1 leaves the remove and move buttons
    // disabled until a card field gets focus. Callers settle unsaved changes beforehand where
    // needed, since this discards the old draft.
    draft_ = std::move(draft);
    isExample_ = isExample;
    showSet();
    choosePair(-1);
    showStatus(status, false);
}

void CardSetEditorWindow::openFile(const std::filesystem::path& path)
{
    // openFile itself does not ask about unsaved changes. chooseFile asks before calling it.
    DraftOpening opening = openDraft(path);
    const QString name = fileName(path);
    // When the file cannot be read, the draft stays as it was and only the status line changes,
    // shown in the trouble colour.
    if (!opening.draft) {
        showStatus(notACardSetStatus(name, opening.error), true);
        return;
    }
    startEditing(std::move(*opening.draft), false,
                 opening.isNewFile ? newFileStatus(name) : openedStatus(name));
}

void CardSetEditorWindow::chooseFile()
{
    if (!settleChanges())
        return;
    if (const auto path = services_.dialogs.openCardSetFile(this, services_.cardSetFolder))
        openFile(*path);
}

void CardSetEditorWindow::chooseExample()
{
    // A declined or cancelled question about unsaved changes leaves both the set and the folder
    // untouched.
    if (!settleChanges())
        return;
    const auto path = services_.dialogs.openCardSetFile(this, services_.examplesFolder);
    if (!path)
        return;
    DraftOpening opening = openDraft(*path);
    if (!opening.draft) {
        // Only the reason is shown here. Unlike openFile, the file name is left out.
        showStatus(refusalReason(opening.error), true);
        return;
    }
    const QString title = qs(opening.draft->set().title);
    // Marking the set as an example makes the next save ask for a path instead of writing over the
    // example's file.
    startEditing(std::move(*opening.draft), true, exampleStatus(title));
}

bool CardSetEditorWindow::save()
{
    // The save is refused before any dialog opens, so the person sees every stopping problem
    // without choosing a path first.
    if (const std::vector<SetProblem> stopping = problemsStoppingSave(draft_.set()); !stopping.empty()) {
        showStatus(refusedStatus(stopping), true);
        return false;
    }
    std::filesystem::path path = draft_.path();
    // A set with no path, or an example, needs a path chosen. A cancelled dialog returns false
    // with a status in the normal colour.
    if (path.empty() || isExample_) {
        const QString title = qs(draft_.set().title).replace(QChar('/'), QChar('_'));
        const auto chosen = services_.dialogs.saveCardSetFile(this, suggestedFileName(title));
        if (!chosen) {
            showStatus(notSavedStatus(), false);
            return false;
        }
        path = *chosen;
    }
    const SaveOutcome outcome = draft_.save(path);
    const bool saved = outcome.result == SaveOutcome::Result::Saved;
    // The set stays an example until a save succeeds, so a refused or failed save still asks for a
    // path next time.
    isExample_ = isExample_ && !saved;
    // Refreshes the window title from draft_.path() and from the changed state after the save.
    showFileName();
    showStatus(saveOutcomeText(outcome), !saved);
    return saved;
}

void CardSetEditorWindow::play()
{
    // An example that has not changed plays from the game's own file.
    const bool mustSave = draft_.hasChanges() || draft_.path().empty();
    // When a save is needed and it fails or is cancelled, play stops, and the title window is not
    // given the set.
    if (mustSave && !save())
        return;
    // The title window reads the file from disk, so it plays what was saved. An unchanged example
    // has a path, so it is read from its own file without saving.
    services_.title.readCardSet(draft_.path());
    services_.title.showInFront();
}

// Whether the set may now make way for another or for none: its changes
// were saved or let go, or it had none.
bool CardSetEditorWindow::settleChanges()
{
    if (!draft_.hasChanges())
        return true;
    // Save returns what save() returns, so a refused, cancelled or failed save keeps the set and
    // stops the caller. Cancel, and any unlisted answer, fall through to false.
    switch (services_.dialogs.askAboutUnsavedChanges(this)) {
    case EditorDialogs::UnsavedChanges::Save:
        return save();
    case EditorDialogs::UnsavedChanges::Discard:
        return true;
    case EditorDialogs::UnsavedChanges::Cancel:
        break;
    }
    return false;
}

bool CardSetEditorWindow::mayEndGame()
{
    // Ending the game follows the same rule as closing this window.
    return settleChanges();
}

void CardSetEditorWindow::closeEvent(QCloseEvent* event)
{
    if (!settleChanges()) {
        // Ignoring the event keeps the window open along with its unsaved set.
        event->ignore();
        return;
    }
    GameWindow::closeEvent(event);
}

bool CardSetEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Only FocusIn is acted on, and only for rows that are shown. The event is still passed on, so
    // the field gets its focus as usual.
    if (event->type() == QEvent::FocusIn)
        for (int pair = 0; pair < pairCount(); ++pair)
            if (std::find(rows_[pair].cards.begin(), rows_[pair].cards.end(), watched) != rows_[pair].cards.end())
                choosePair(pair);
    return GameWindow::eventFilter(watched, event);
}

std::optional<int> CardSetEditorWindow::focusedSide() const
{
    // Scans every row, shown or hidden. It gives nullopt when no card field has focus, and the
    // pair commands then leave focus where it is.
    for (const PairRow& row : rows_)
        for (int side = 0; side < 2; ++side)
            if (row.cards[side]->hasFocus())
                return side;
    return std::nullopt;
}

void CardSetEditorWindow::addPair()
{
    // A new pair goes after the current one, or at the end when there is none. For example,
    // current pair 2 inserts at 3, and no current pair with 5 pairs inserts at 5. When insertPair
    // refuses, nothing changes.
    const int at = currentPair_ < 0 ? pairCount() : currentPair_ + 1;
    if (!draft_.insertPair(at))
        return;
    showSet();
    choosePair(at);
    // Focusing the new row's first card fires FocusIn, which chooses the same pair again through
    // eventFilter.
    rows_[at].cards[0]->setFocus();
}

void CardSetEditorWindow::removePair()
{
    if (currentPair_ < 0)
        return;
    const std::optional<int> side = focusedSide();
    draft_.removePair(currentPair_);
    // The next pair is the one that slid into the removed place, or the new last pair. Removing
    // index 4 of 5 gives 3, and removing the only pair gives -1.
    const int next = std::min(currentPair_, pairCount() - 1);
    showSet();
    choosePair(next);
    if (side)
        (next < 0 ? static_cast<QWidget*>(addButton_) : rows_[next].cards[*side])->setFocus();
}

void CardSetEditorWindow::movePair(int by)
{
    const int to = currentPair_ + by;
    // A move that would leave the range does nothing. For example, moving pair 0 by -1 gives -1,
    // and moving the last pair by +1 reaches pairCount.
    if (currentPair_ < 0 || to < 0 || to >= pairCount())
        return;
    const std::optional<int> side = focusedSide();
    draft_.movePair(currentPair_, to);
    showSet();
    choosePair(to);
    // Focus follows the moved pair to the same side, so repeated Alt+arrow presses keep moving the
    // same pair.
    if (side)
        rows_[to].cards[*side]->setFocus();
}

void CardSetEditorWindow::choosePair(int pair)
{
    currentPair_ = pair;
    for (int i = 0; i < kMaxPairs; ++i)
        rows_[i].number->setBoxed(i == pair ? kCurrentPairColor : palette().color(QPalette::Window));
    removeButton_->setEnabled(pair >= 0);
    upButton_->setEnabled(pair > 0);
    // Down needs a pair below the current one. For example, with 3 pairs, current pair 2 disables
    // it.
    downButton_->setEnabled(pair >= 0 && pair + 1 < pairCount());
}

void CardSetEditorWindow::showSet()
{
    // setText does not emit textEdited, so rewriting the fields leaves the draft as it is.
    titleEdit_->setText(qs(draft_.set().title));
    for (int pair = 0; pair < kMaxPairs; ++pair) {
        const PairRow& row = rows_[pair];
        // Rows past pairCount are hidden but keep their old text. They are written again whenever
        // they are shown.
        const bool shown = pair < pairCount();
        for (QWidget* control : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.cards[0]),
                                 static_cast<QWidget*>(row.cards[1]), static_cast<QWidget*>(row.problems)})
            control->setVisible(shown);
        if (shown) {
            row.cards[0]->setText(qs(draft_.set().pairs[pair].first));
            row.cards[1]->setText(qs(draft_.set().pairs[pair].second));
        }
    }
    showFileName();
    showProblems();
}

void CardSetEditorWindow::showProblems()
{
    // The whole set is re-checked on every keystroke, and each place filters the same list.
    const std::vector<SetProblem> problems = checkCardSet(draft_.set());
    showBeside(titleProblems_, problemsAt(problems, ProblemPlace::Title), {titleEdit_});
    for (int pair = 0; pair < pairCount(); ++pair)
        showBeside(rows_[pair].problems, problemsAt(problems, ProblemPlace::Pair, pair),
                   {rows_[pair].cards[0], rows_[pair].cards[1]});
    showCounts(problems);
    // The add button is enabled only while the draft is not full, so the button and addPair's
    // refusal agree.
    addButton_->setEnabled(!draft_.isFull());
    setWindowModified(draft_.hasChanges());
}

// The counts the set fills, and what the game will do with it.
void CardSetEditorWindow::showCounts(const std::vector<SetProblem>& problems)
{
    // A count is shown as playable only when fillableCounts lists it. The playable list keeps
    // kCardCounts order.
    const std::vector<int> fillable = fillableCounts(draft_.set());
    QStringList playable;
    for (std::size_t i = 0; i < kCardCounts.size(); ++i) {
        const QString caption = cardCountCaption(kCardCounts[i]);
        const bool fills = std::find(fillable.begin(), fillable.end(), kCardCounts[i]) != fillable.end();
        countLabels_[i]->setBoxed(fills ? kFillableColor : kUnfillableColor);
        countLabels_[i]->setTextColor(fills ? Qt::black : Qt::gray);
        countLabels_[i]->setAccessibleName(countName(caption, fills));
        if (fills)
            playable << caption;
    }
    const std::vector<const SetProblem*> ofTheSet = problemsAt(problems, ProblemPlace::WholeSet);
    // When problems of the whole set exist, they replace the summary in the warning colour.
    summary_->setText(ofTheSet.empty() ? summaryText(pairCount(), playable) : joinedTexts(ofTheSet));
    summary_->setTextColor(ofTheSet.empty() ? Qt::black : kWarnsColor);
}

void CardSetEditorWindow::showFileName()
{
    // A set with no path is titled with the new-set name.
    setWindowTitle(windowTitleText(draft_.path().empty() ? newSetName() : fileName(draft_.path()), isExample_));
    setWindowModified(draft_.hasChanges());
}

void CardSetEditorWindow::showStatus(const QString& text, bool isTrouble)
{
    status_->setText(text);
    // Trouble is shown in the same red as problems that stop saving.
    status_->setTextColor(isTrouble ? kStopsColor : Qt::black);
}

}  // namespace numorika
