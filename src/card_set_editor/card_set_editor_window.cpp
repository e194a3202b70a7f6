#include "card_set_editor/card_set_editor_window.h"

#include "cards/proposed_readings.h"
#include "messages/card_set_messages.h"
#include "widgets/controls.h"
#include "services/file_paths.h"
#include "widgets/fonts.h"
#include "widgets/full_width.h"
#include "card_set_editor/card_set_editor_texts.h"
#include "board_window/board_window.h"
#include "card_set_editor/editor_dialogs.h"
#include "card_set_editor/pair_table.h"
#include "dialogs/qt_dialogs.h"
#include "card_set_editor/set_edit.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QUndoStack>

#include <algorithm>
#include <functional>

namespace numorika {
namespace {

using Texts = EditorTexts;

const QColor kFileButtonColor(255, 255, 192);
const QColor kPlayButtonColor(128, 128, 255);
const QColor kFillableColor(128, 255, 128);
const QColor kUnfillableColor(224, 224, 224);
const QColor kTroubleColor(192, 0, 0);
const QColor kWarnsColor(150, 90, 0);

// The window as designed, and the least it shrinks to: below the size its
// controls need, the whole of it scrolls. A 1366 × 768 screen at 200 %
// leaves about 680 × 320 below the title bar.
const QSize kDesignedSize(860, 690);
const QSize kSmallestSize(400, 300);
constexpr int kButtonWidth = 116;
constexpr int kCardColumnWidth = 156;
constexpr int kNumberColumnWidth = 28;
constexpr int kColumnGap = 8;
// The cards of the pair being edited, as a board shows them.
constexpr int kPreviewHeight = 96;
constexpr int kSmallestPreviewPixels = 8;

// Keys for what the buttons do, so that the hands stay on the rows.
const QKeySequence kAddPairKeys(Qt::CTRL | Qt::Key_Return);
const QKeySequence kAddPairKeypadKeys(Qt::CTRL | Qt::Key_Enter);
const QKeySequence kRemovePairKeys(Qt::CTRL | Qt::Key_Delete);
const QKeySequence kMoveUpKeys(Qt::ALT | Qt::Key_Up);
const QKeySequence kMoveDownKeys(Qt::ALT | Qt::Key_Down);

// The desktop's keys for saving under another name; where it has none,
// those most desktops use.
QKeySequence saveAsKeys()
{
    const QList<QKeySequence> desktops = QKeySequence::keyBindings(QKeySequence::SaveAs);
    return desktops.isEmpty() ? QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S) : desktops.front();
}

// Numbers the title and the card fields for the undo stack, which merges
// what is typed on in one field.
constexpr int kTitleField = 0;
int cardField(int pair, int side)
{
    return 1 + 2 * pair + side;
}

QString qs(const std::string& text)
{
    return QString::fromStdString(text);
}

QString fileName(const std::filesystem::path& path)
{
    return QFileInfo(toQString(path)).fileName();
}

std::vector<const SetProblem*> problemsAt(const std::vector<SetProblem>& problems, ProblemPlace place, int pair = -1)
{
    std::vector<const SetProblem*> found;
    for (const SetProblem& problem : problems)
        if (problem.place == place && problem.pair == pair)
            found.push_back(&problem);
    return found;
}

Label* boldLabel(const QString& text, const char* name, qreal points, QWidget* parent)
{
    auto* label = new Label(text, Alignment::Left, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(gameFont(kPGothic, points, true));
    label->setFixedHeight(int(points * 2));
    return label;
}

}  // namespace

QString CardSetEditorWindow::saveOutcomeText(const SaveOutcome& outcome)
{
    return Texts::saveOutcome(outcome);
}

CardSetEditorWindow::CardSetEditorWindow(EditorServices services)
    : GameWindow({Texts::windowCaption(), kDesignedSize, QPoint(80, 30), true}),
      services_(services),
      undoStack_(new QUndoStack(this))
{
    setMinimumSize(kSmallestSize);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->addWidget(boldLabel(Texts::heading(), "titleLabel", 18, content));
    notice_ = new Label(QString(), Alignment::Left, content);
    notice_->setObjectName("noticeLabel");
    notice_->setFixedHeight(40);
    notice_->setTextColor(kTroubleColor);
    notice_->setWrap(Wrap::WholeWords);
    column->addWidget(notice_);
    column->addLayout(createTitleControls());
    auto* middle = new QHBoxLayout;
    auto* table = new QVBoxLayout;
    auto* headings = new QHBoxLayout;
    headings->setSpacing(kColumnGap);
    headings->addSpacing(kNumberColumnWidth);
    for (const auto& [text, name] : {std::pair{Texts::firstCardsCaption(), "firstCardsLabel"},
                                     std::pair{Texts::secondCardsCaption(), "secondCardsLabel"},
                                     std::pair{Texts::problemsCaption(), "problemsLabel"}}) {
        Label* heading = boldLabel(text, name, 10.5, content);
        if (std::string_view(name) != "problemsLabel")
            heading->setFixedWidth(kCardColumnWidth);
        headings->addWidget(heading);
    }
    table->addLayout(headings);
    pairs_ = new PairTable(content);
    pairs_->setObjectName("pairTable");
    table->addWidget(pairs_, 1);
    table->addLayout(createPreview());
    middle->addLayout(table, 1);
    middle->addLayout(createButtons());
    column->addLayout(middle, 1);
    column->addLayout(createCountControls());

    auto* scroller = new QScrollArea(this);
    scroller->setWidgetResizable(true);
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setFocusPolicy(Qt::NoFocus);
    scroller->setWidget(content);
    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->addWidget(scroller);

    connect(pairs_, &PairTable::cardEdited, this, &CardSetEditorWindow::typeCard);
    connect(pairs_, &PairTable::pairEntered, this, &CardSetEditorWindow::choosePair);
    createShortcuts();
    // A small screen gets a window that fits it.
    if (const QScreen* shown = screen())
        resize(size().boundedTo(shown->availableGeometry().size()));
    startEditing(CardSetDraft(), false, QString());
}

QLayout* CardSetEditorWindow::createTitleControls()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kColumnGap);
    row->addWidget(boldLabel(Texts::setTitleCaption(), "setTitleLabel", 12, this));
    titleEdit_ = new QLineEdit(this);
    titleEdit_->setObjectName("setTitleEdit");
    titleEdit_->setFont(gameFont(kPGothic, 12));
    titleEdit_->setFixedSize(276, 28);
    titleEdit_->setAccessibleName(Texts::setTitleCaption());
    titleEdit_->installEventFilter(this);
    connect(titleEdit_, &QLineEdit::textEdited, this, &CardSetEditorWindow::typeTitle);
    row->addWidget(titleEdit_);
    titleProblems_ = new Label(QString(), Alignment::Left, this);
    titleProblems_->setObjectName("setTitleProblems");
    titleProblems_->setFixedHeight(34);
    titleProblems_->setWrap(Wrap::WholeWords);
    row->addWidget(titleProblems_, 1);
    return row;
}

QLayout* CardSetEditorWindow::createButtons()
{
    auto* buttons = new QVBoxLayout;
    const auto button = [&](CaptionButton* made, const char* name, int height, const QKeySequence& keys,
                            std::function<void()> action) {
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedSize(kButtonWidth, height);
        made->setCaptionWrap(Wrap::WholeWords);
        if (!keys.isEmpty())
            made->setToolTip(Texts::keysText(keys));
        connect(made, &QPushButton::clicked, this, std::move(action));
        buttons->addWidget(made);
        return made;
    };
    addButton_ = button(new CaptionButton(Texts::addPairCaption(), this), "addPairButton", 30, kAddPairKeys,
                        [this] { addPair(); });
    removeButton_ = button(new CaptionButton(Texts::removePairCaption(), this), "removePairButton", 30,
                           kRemovePairKeys, [this] { removePair(); });
    upButton_ = button(new CaptionButton(Texts::moveUpCaption(), this), "moveUpButton", 30, kMoveUpKeys,
                       [this] { movePair(-1); });
    downButton_ = button(new CaptionButton(Texts::moveDownCaption(), this), "moveDownButton", 30, kMoveDownKeys,
                         [this] { movePair(1); });
    buttons->addSpacing(8);
    QPushButton* undoButton = button(new CaptionButton(Texts::undoCaption(), this), "undoButton", 30,
                                     QKeySequence::Undo, [this] { undo(); });
    QPushButton* redoButton = button(new CaptionButton(Texts::redoCaption(), this), "redoButton", 30,
                                     QKeySequence::Redo, [this] { redo(); });
    connect(undoStack_, &QUndoStack::canUndoChanged, undoButton, &QWidget::setEnabled);
    connect(undoStack_, &QUndoStack::canRedoChanged, redoButton, &QWidget::setEnabled);
    undoButton->setEnabled(false);
    redoButton->setEnabled(false);
    buttons->addSpacing(8);
    button(new CaptionButton(Texts::openCaption(), this), "openButton", 30, QKeySequence::Open,
           [this] { chooseFile(); });
    button(new CaptionButton(Texts::exampleCaption(), this), "exampleButton", 30, {}, [this] { chooseExample(); });
    buttons->addSpacing(8);
    button(new FlatButton(Texts::saveCaption(), kFileButtonColor, this), "saveButton", 40, QKeySequence::Save,
           [this] { save(); });
    button(new CaptionButton(Texts::saveAsCaption(), this), "saveAsButton", 40, saveAsKeys(),
           [this] { saveAs(); });
    button(new FlatButton(Texts::playCaption(), kPlayButtonColor, this), "playButton", 48, {}, [this] { play(); });
    buttons->addSpacing(8);
    button(new CaptionButton(Texts::closeCaption(), this), "closeButton", 30, {}, [this] { close(); });
    buttons->addStretch(1);
    return buttons;
}

QLayout* CardSetEditorWindow::createPreview()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kColumnGap);
    row->addSpacing(kNumberColumnWidth);
    for (int side = 0; side < 2; ++side) {
        auto* card = new CardButton(BoardWindow::defaultCardColor(), this);
        card->setObjectName(side == 0 ? "firstCardPreview" : "secondCardPreview");
        card->setFixedSize(kCardColumnWidth, kPreviewHeight);
        card->setFocusPolicy(Qt::NoFocus);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(card);
        previews_[side] = card;
    }
    readingsButton_ = new CaptionButton(Texts::readingsCaption(), this);
    readingsButton_->setObjectName("readingsButton");
    readingsButton_->setFixedSize(kButtonWidth, 30);
    connect(readingsButton_, &QPushButton::clicked, this, [this] { proposeReadings(); });
    row->addWidget(readingsButton_, 0, Qt::AlignTop);
    row->addStretch(1);
    return row;
}

QLayout* CardSetEditorWindow::createCountControls()
{
    auto* lines = new QVBoxLayout;
    auto* counts = new QHBoxLayout;
    auto* caption = new Label(Texts::countsCaption(), Alignment::Left, this);
    caption->setObjectName("countsLabel");
    caption->setFixedSize(120, 24);
    counts->addWidget(caption);
    for (std::size_t i = 0; i < kCardCounts.size(); ++i) {
        auto* label = new Label(cardCountCaption(kCardCounts[i]), Alignment::Centred, this);
        label->setObjectName(QStringLiteral("countLabel%1").arg(kCardCounts[i]));
        label->setFixedSize(58, 24);
        label->setFont(gameFont(kPGothic, 10.5, true));
        label->setPlacement(Placement::Middle);
        counts->addWidget(label);
        countLabels_[i] = label;
    }
    counts->addStretch(1);
    lines->addLayout(counts);
    summary_ = new Label(QString(), Alignment::Left, this);
    summary_->setObjectName("summaryLabel");
    summary_->setFixedHeight(40);
    summary_->setWrap(Wrap::WholeWords);
    lines->addWidget(summary_);
    status_ = new Label(QString(), Alignment::Left, this);
    status_->setObjectName("statusLabel");
    status_->setFixedHeight(48);
    status_->setWrap(Wrap::WholeWords);
    lines->addWidget(status_);
    return lines;
}

void CardSetEditorWindow::createShortcuts()
{
    const auto shortcut = [this](const QKeySequence& keys, std::function<void()> action) {
        connect(new QShortcut(keys, this), &QShortcut::activated, this, std::move(action));
    };
    shortcut(kAddPairKeys, [this] { addPair(); });
    shortcut(kAddPairKeypadKeys, [this] { addPair(); });
    shortcut(kRemovePairKeys, [this] { removePair(); });
    shortcut(kMoveUpKeys, [this] { movePair(-1); });
    shortcut(kMoveDownKeys, [this] { movePair(1); });
    shortcut(QKeySequence::Undo, [this] { undo(); });
    shortcut(QKeySequence::Redo, [this] { redo(); });
    shortcut(QKeySequence::Open, [this] { chooseFile(); });
    shortcut(QKeySequence::Save, [this] { save(); });
    shortcut(saveAsKeys(), [this] { saveAs(); });
}

void CardSetEditorWindow::startEditing(CardSetDraft draft, bool isExample, const QString& status,
                                       const QString& notice)
{
    draft_ = std::move(draft);
    isExample_ = isExample;
    undoStack_->clear();
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
    showSet();
    choosePair(-1);
    showWhetherEditable();
    showStatus(status, false);
}

void CardSetEditorWindow::openFile(const std::filesystem::path& path)
{
    DraftOpening opening = openDraft(path);
    const QString name = fileName(path);
    if (!opening.draft) {
        showStatus(Texts::cannotOpenStatus(name), true);
        return;
    }
    const int pairs = int(opening.draft->set().pairs.size());
    QString notice;
    if (const auto why = opening.draft->notReadWhole())
        notice = Texts::notReadWholeNotice(name, *why);
    else if (opening.refused)
        notice = Texts::repairedNotice(name, *opening.refused, opening.draft->hasChanges());
    else if (pairs > kMaxPairs)
        notice = Texts::tooManyPairsNotice(name, pairs);
    startEditing(std::move(*opening.draft), false,
                 opening.isNewFile ? Texts::newFileStatus(name) : Texts::openedStatus(name), notice);
}

void CardSetEditorWindow::editFile(const std::filesystem::path& path)
{
    if (settleChanges())
        openFile(path);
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
    if (!settleChanges())
        return;
    const auto path = services_.dialogs.openCardSetFile(this, services_.examplesFolder);
    if (!path)
        return;
    DraftOpening opening = openDraft(*path);
    if (!opening.draft || opening.refused) {
        showStatus(refusalReason(opening.refused ? *opening.refused->error : opening.error), true);
        return;
    }
    const QString title = qs(opening.draft->set().title);
    startEditing(std::move(*opening.draft), true, Texts::exampleStatus(title));
}

bool CardSetEditorWindow::save()
{
    if (draft_.path().empty() || isExample_ || !isEditable())
        return saveAs();
    return saveTo(draft_.path());
}

bool CardSetEditorWindow::saveAs()
{
    // A set of the person's own goes beside its file; a new one or an
    // example into their own folder of sets.
    const bool hasOwnFile = !draft_.path().empty() && !isExample_;
    const QString folder = hasOwnFile ? QFileInfo(toQString(draft_.path())).absolutePath() : services_.teacherFolder;
    const std::filesystem::path path = askWhereToSave(folder);
    return !path.empty() && saveTo(path);
}

std::filesystem::path CardSetEditorWindow::askWhereToSave(const QString& folder)
{
    if (const std::vector<SetProblem> stopping = problemsStoppingSave(draft_.set()); !stopping.empty()) {
        showStatus(Texts::saveOutcome({.result = SaveOutcome::Result::Refused, .stoppingProblems = stopping}), true);
        return {};
    }
    QDir().mkpath(folder);
    const QString title = qs(draft_.set().title).replace(QChar('/'), QChar('_'));
    const auto chosen = services_.dialogs.saveCardSetFile(this, QDir(folder).filePath(Texts::suggestedFileName(title)));
    if (!chosen) {
        showStatus(Texts::notSavedStatus(), false);
        return {};
    }
    return *chosen;
}

bool CardSetEditorWindow::saveTo(const std::filesystem::path& path)
{
    if (pairCount() > kMaxPairs &&
        !services_.dialogs.confirmSaving(this, Texts::tooManyPairsQuestion(pairCount()))) {
        showStatus(Texts::notSavedStatus(), false);
        return false;
    }
    const SaveOutcome outcome = draft_.save(path);
    const bool saved = outcome.result == SaveOutcome::Result::Saved;
    if (outcome.result == SaveOutcome::Result::Failed) {
        // Another place may take it: the set stays as it is meanwhile.
        showStatus(Texts::saveOutcome(outcome) + QChar('\n') + Texts::saveAsOffer(), true);
        const std::filesystem::path elsewhere = askWhereToSave(services_.teacherFolder);
        if (elsewhere.empty())
            showStatus(Texts::saveOutcome(outcome) + QChar('\n') + Texts::saveAsOffer(), true);
        return !elsewhere.empty() && saveTo(elsewhere);
    }
    isExample_ = isExample_ && !saved;
    if (saved) {
        notice_->hide();
        showWhetherEditable();
    }
    showFileName();
    showStatus(Texts::saveOutcome(outcome), !saved);
    return saved;
}

void CardSetEditorWindow::play()
{
    // An example that has not changed plays from the game's own file.
    const bool mustSave = draft_.hasChanges() || draft_.path().empty();
    if (mustSave && !save())
        return;
    emit playAsked(draft_.path());
}

// Whether the set may now make way for another or for none: its changes
// were saved or let go, or it had none.
bool CardSetEditorWindow::settleChanges()
{
    if (!draft_.hasChanges())
        return true;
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
    return settleChanges();
}

void CardSetEditorWindow::closeEvent(QCloseEvent* event)
{
    if (!settleChanges()) {
        event->ignore();
        return;
    }
    GameWindow::closeEvent(event);
}

bool CardSetEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (keepUndoKeysFromField(event))
        return true;
    return GameWindow::eventFilter(watched, event);
}

void CardSetEditorWindow::edit(std::function<void()> make, std::function<void()> takeBack, int typedIn)
{
    if (!isEditable())
        return;
    undoStack_->push(new SetEdit(std::move(make), std::move(takeBack), {typedIn, typingRun_}));
}

void CardSetEditorWindow::undo()
{
    ++typingRun_;
    undoStack_->undo();
}

void CardSetEditorWindow::redo()
{
    ++typingRun_;
    undoStack_->redo();
}

std::function<void()> CardSetEditorWindow::cardSetter(int pair, int side, const std::string& card)
{
    return [this, pair, side, card] {
        draft_.setCard(pair, side, card);
        showEdit(pair, side);
    };
}

void CardSetEditorWindow::typeCard(int pair, int side, const QString& text)
{
    const CardPair& cards = draft_.set().pairs.at(pair);
    const std::string before = side == 0 ? cards.first : cards.second;
    edit(cardSetter(pair, side, text.toStdString()), cardSetter(pair, side, before), cardField(pair, side));
}

void CardSetEditorWindow::proposeReadings()
{
    const std::optional<int> side = pairs_->lastFocusedSide();
    if (currentPair_ < 0 || !side) {
        showStatus(Texts::noCardForReadingsStatus(), false);
        return;
    }
    const int pair = currentPair_;
    const CardPair& cards = draft_.set().pairs.at(pair);
    const std::string before = *side == 0 ? cards.first : cards.second;
    const std::string after = withProposedReadings(before, japaneseWords());
    const QString shown = qs(withoutReadings(before));
    if (after == before) {
        pairs_->card(pair, *side)->setFocus();
        showStatus(Texts::noReadingsToProposeStatus(shown), false);
        return;
    }
    // An edit of its own, never merged with what was typed before it.
    edit(cardSetter(pair, *side, after), cardSetter(pair, *side, before));
    showStatus(Texts::readingsProposedStatus(shown), false);
}

void CardSetEditorWindow::typeTitle(const QString& title)
{
    const auto setTitle = [this](const std::string& text) {
        return [this, text] {
            draft_.setTitle(text);
            showEdit(currentPair_, std::nullopt);
            if (titleEdit_->text() != qs(text))
                titleEdit_->setText(qs(text));
        };
    };
    edit(setTitle(title.toStdString()), setTitle(draft_.set().title), kTitleField);
}

void CardSetEditorWindow::showEdit(int pair, std::optional<int> side)
{
    showSet();
    choosePair(std::min(pair, pairCount() - 1));
    if (side && currentPair_ >= 0)
        pairs_->card(currentPair_, *side)->setFocus();
    else if (side)
        addButton_->setFocus();
}

void CardSetEditorWindow::addPair()
{
    const int at = currentPair_ < 0 ? pairCount() : currentPair_ + 1;
    if (draft_.isFull())
        return;
    edit([this, at] { draft_.insertPair(at); showEdit(at, 0); },
         [this, at] { draft_.removePair(at); showEdit(at - 1, 0); });
}

void CardSetEditorWindow::removePair()
{
    if (currentPair_ < 0)
        return;
    const int at = currentPair_;
    const CardPair removed = draft_.set().pairs[at];
    const std::optional<int> side = pairs_->focusedSide();
    edit([this, at, side] { draft_.removePair(at); showEdit(at, side); },
         [this, at, removed, side] { draft_.putBackPair(at, removed); showEdit(at, side.value_or(0)); });
}

void CardSetEditorWindow::movePair(int by)
{
    const int from = currentPair_;
    const int to = from + by;
    if (from < 0 || to < 0 || to >= pairCount())
        return;
    const std::optional<int> side = pairs_->focusedSide();
    edit([this, from, to, side] { draft_.movePair(from, to); showEdit(to, side); },
         [this, from, to, side] { draft_.movePair(to, from); showEdit(from, side); });
}

void CardSetEditorWindow::choosePair(int pair)
{
    currentPair_ = pair;
    pairs_->markChosen(pair);
    removeButton_->setEnabled(isEditable() && pair >= 0);
    upButton_->setEnabled(isEditable() && pair > 0);
    downButton_->setEnabled(isEditable() && pair >= 0 && pair + 1 < pairCount());
    showPreview();
}

// A set from a file the editor could not read whole is only looked at, until
// it is saved under another name.
void CardSetEditorWindow::showWhetherEditable()
{
    titleEdit_->setReadOnly(!isEditable());
    pairs_->setReadOnly(!isEditable());
    readingsButton_->setEnabled(isEditable());
    addButton_->setEnabled(isEditable() && !draft_.isFull());
    choosePair(currentPair_);
}

// The pair's cards at one letter size, the largest at which both fit whole.
void CardSetEditorWindow::showPreview()
{
    const bool chosen = currentPair_ >= 0 && currentPair_ < pairCount();
    QStringList texts;
    for (int side = 0; side < 2; ++side) {
        const CardPair* pair = chosen ? &draft_.set().pairs[currentPair_] : nullptr;
        const QString text = pair ? qs(side == 0 ? pair->first : pair->second) : QString();
        previews_[side]->setText(text);
        previews_[side]->setAccessibleName(Texts::previewName(side, textAsRead(text)));
        texts << text;
    }
    CardButton* first = previews_[0];
    first->setCaptionPixels(
        largestWholeWordsPixels(texts, first->font(), first->size(), first->captionMargin(), kSmallestPreviewPixels));
    previews_[1]->setCaptionPixels(first->captionFont().pixelSize());
}

void CardSetEditorWindow::showSet()
{
    if (titleEdit_->text() != qs(draft_.set().title))
        titleEdit_->setText(qs(draft_.set().title));
    pairs_->showPairs(draft_.set().pairs);
    showFileName();
    showProblems();
    showPreview();
}

void CardSetEditorWindow::showProblems()
{
    const std::vector<SetProblem> problems = checkCardSet(draft_.set());
    showProblemsBeside(titleProblems_, problemsAt(problems, ProblemPlace::Title), {titleEdit_});
    // The title's fit depends on the board's font, which the set's checks
    // know nothing of.
    if (!BoardWindow::titleFitsDealButton(draft_.set().title)) {
        const QString shown = titleProblems_->text();
        titleProblems_->setText((shown.isEmpty() ? shown : shown + QChar(' ')) + Texts::longTitleWarning());
    }
    for (int pair = 0; pair < pairCount(); ++pair)
        pairs_->showProblems(pair, problemsAt(problems, ProblemPlace::Pair, pair));
    showCounts(problems);
    addButton_->setEnabled(isEditable() && !draft_.isFull());
}

// The counts the set fills, and what saving it will do.
void CardSetEditorWindow::showCounts(const std::vector<SetProblem>& problems)
{
    const std::vector<int> fillable = fillableCounts(draft_.set());
    QStringList playable;
    for (std::size_t i = 0; i < kCardCounts.size(); ++i) {
        const QString caption = cardCountCaption(kCardCounts[i]);
        const bool fills = std::find(fillable.begin(), fillable.end(), kCardCounts[i]) != fillable.end();
        countLabels_[i]->setBoxed(fills ? kFillableColor : kUnfillableColor);
        countLabels_[i]->setTextColor(fills ? Qt::black : Qt::gray);
        countLabels_[i]->setAccessibleName(Texts::countName(caption, fills));
        if (fills)
            playable << caption;
    }
    const bool savable = std::none_of(problems.begin(), problems.end(),
                                      [](const SetProblem& problem) { return problem.stopsSaving(); });
    const std::vector<const SetProblem*> ofTheSet = problemsAt(problems, ProblemPlace::WholeSet);
    QString summary = Texts::summary(pairCount(), playable);
    if (!ofTheSet.empty()) {
        QStringList texts;
        for (const SetProblem* problem : ofTheSet)
            texts << problemText(*problem);
        summary = texts.join(QChar(' '));
    }
    if (!savable)
        summary = Texts::notSavableSummary();
    summary_->setText(summary);
    summary_->setTextColor(!savable ? kTroubleColor : ofTheSet.empty() ? QColor(Qt::black) : kWarnsColor);
}

void CardSetEditorWindow::showFileName()
{
    setWindowTitle(Texts::windowTitle(draft_.path().empty() ? Texts::newSetName() : fileName(draft_.path()),
                                      isExample_));
    setWindowModified(draft_.hasChanges());
}

void CardSetEditorWindow::showStatus(const QString& text, bool isTrouble)
{
    status_->setText(text);
    status_->setTextColor(isTrouble ? kTroubleColor : Qt::black);
}

}  // namespace numorika
