/*
 * Builds the card-set editor's window around one CardSetDocument: a title field, the PairTable of
 * cards, a preview of the chosen pair, a column of buttons bound to the editor's actions, and the
 * counts, summary and status lines, all inside a scroll area. Typing and buttons call into the
 * document, which emits edited; showEdit then redraws the whole set from the draft, checks its
 * problems and counts again, and chooses the pair and card to focus. Opening, saving and playing
 * first settle unsaved changes through the dialogs service, and a set saved into another folder
 * takes its pictures along. Status lines and changes in what the set can play are announced for
 * screen readers.
 */
#include "card_set_editor/card_set_editor_window.h"

#include "cards/card_picture.h"
#include "cards/proposed_readings.h"
#include "messages/card_set_messages.h"
#include "text_layout/shown_text.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/controls.h"
#include "services/file_paths.h"
#include "widgets/fonts.h"
#include "widgets/full_width.h"
#include "card_set_editor/card_set_editor_texts.h"
#include "board_window/board_window.h"
#include "board_window/deal_button.h"
#include "card_set_editor/editor_dialogs.h"
#include "card_set_editor/pair_table.h"
#include "card_set_editor/set_edit.h"

#include <QAction>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>

#include <algorithm>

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
// Below this the scroll area takes over instead of the controls shrinking further.
const QSize kSmallestSize(400, 300);
constexpr int kButtonWidth = 116;
constexpr int kCardColumnWidth = 156;
constexpr int kNumberColumnWidth = 28;
constexpr int kColumnGap = 8;
// The cards of the pair being edited, as a board shows them.
constexpr int kPreviewHeight = 96;
// The floor passed to largestWholeWordsPixels, so long words never shrink the preview letters
// below it.
constexpr int kSmallestPreviewPixels = 8;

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
    // Pointers into problems, which must outlive the result. The default pair of -1 is what the
    // title and whole-set lookups match.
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
    // Height is twice the point size as pixels: 10.5 points gives a 21-pixel label, 18 gives 36.
    label->setFixedHeight(int(points * 2));
    return label;
}

}  // namespace

QString CardSetEditorWindow::saveOutcomeText(const SaveOutcome& outcome)
{
    return Texts::saveOutcome(outcome);
}

// createEditorActions runs in the initializer list, so the actions already exist when the body's
// createButtons and createPreview show them.
CardSetEditorWindow::CardSetEditorWindow(EditorServices services)
    : GameWindow({Texts::windowCaption(), kDesignedSize, QPoint(80, 30), true}),
      services_(services),
      actions_(createEditorActions(*this))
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
        // Only the two card headings take the card column width; the problems heading takes what
        // is left.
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

    // Without a frame or focus of its own, the scroll area leaves Tab moving among the controls it
    // holds.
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
    // Every change to the draft, whether done, undone or redone, reaches the window only through
    // this signal.
    connect(&document_, &CardSetDocument::edited, this, &CardSetEditorWindow::showEdit);
    // The stack says whether there is an edit to undo only once the edit is undone.
    connect(&document_.undoStack(), &QUndoStack::canUndoChanged, this, &CardSetEditorWindow::enableActions);
    connect(&document_.undoStack(), &QUndoStack::canRedoChanged, this, &CardSetEditorWindow::enableActions);
    connectActions();
    // Made before showOpened, whose showStatus announces through it.
    announcer_ = new Announcer(*this);
    // Tall enough to show every line, the status line last, without scrolling;
    // a small screen gets a window that fits it.
    resize(size().expandedTo(QSize(0, content->minimumSizeHint().height())));
    if (const QScreen* shown = screen())
        resize(size().boundedTo(shown->availableGeometry().size()));
    // Starts on the empty new set the document holds; an empty status announces nothing.
    showOpened(QString());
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
    // Lets eventFilter see the field's key events before the field does.
    titleEdit_->installEventFilter(this);
    keepTextUnselectedOnTab(*titleEdit_);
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
    // Each button gets the same width and whole-word wrapping and shows its action; only heights
    // differ: 30 for most, 40 for the two saves, 48 for play.
    const auto button = [&](CaptionButton* made, const char* name, int height, QAction* action) {
        made->setObjectName(QString::fromLatin1(name));
        made->setFixedSize(kButtonWidth, height);
        made->setCaptionWrap(Wrap::WholeWords);
        showAction(*made, *action);
        buttons->addWidget(made);
        return made;
    };
    // Kept so showEdit can give it focus when no pair is left.
    addButton_ = button(new CaptionButton(QString(), this), "addPairButton", 30, actions_.addPair);
    button(new CaptionButton(QString(), this), "removePairButton", 30, actions_.removePair);
    button(new CaptionButton(QString(), this), "moveUpButton", 30, actions_.moveUp);
    button(new CaptionButton(QString(), this), "moveDownButton", 30, actions_.moveDown);
    buttons->addSpacing(8);
    button(new CaptionButton(QString(), this), "undoButton", 30, actions_.undo);
    button(new CaptionButton(QString(), this), "redoButton", 30, actions_.redo);
    buttons->addSpacing(8);
    button(new CaptionButton(QString(), this), "openButton", 30, actions_.open);
    button(new CaptionButton(QString(), this), "exampleButton", 30, actions_.example);
    buttons->addSpacing(8);
    button(new FlatButton(QString(), kFileButtonColor, this), "saveButton", 40, actions_.save);
    button(new CaptionButton(QString(), this), "saveAsButton", 40, actions_.saveAs);
    button(new FlatButton(QString(), kPlayButtonColor, this), "playButton", 48, actions_.play);
    buttons->addSpacing(8);
    button(new CaptionButton(QString(), this), "closeButton", 30, actions_.close);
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
        // The previews only show the chosen pair: they take neither focus nor clicks.
        card->setFocusPolicy(Qt::NoFocus);
        card->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(card);
        previews_[side] = card;
    }
    auto* readingsButton = new CaptionButton(QString(), this);
    readingsButton->setObjectName("readingsButton");
    readingsButton->setFixedSize(kButtonWidth, 30);
    showAction(*readingsButton, *actions_.readings);
    auto* pictureButton = new CaptionButton(QString(), this);
    pictureButton->setObjectName("pictureButton");
    pictureButton->setFixedSize(kButtonWidth, 30);
    showAction(*pictureButton, *actions_.picture);
    // Below 「ふりがな」, which keeps its place.
    auto* cardButtons = new QVBoxLayout;
    cardButtons->addWidget(readingsButton);
    cardButtons->addWidget(pictureButton);
    cardButtons->addStretch(1);
    row->addLayout(cardButtons);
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
    // One label per entry of kCardCounts, kept in countLabels_ at the same index so showCounts can
    // colour it.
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

void CardSetEditorWindow::connectActions()
{
    connect(actions_.addPair, &QAction::triggered, this, &CardSetEditorWindow::addPair);
    connect(actions_.removePair, &QAction::triggered, this, &CardSetEditorWindow::removePair);
    // The step is -1 for up and +1 for down; movePair checks both ends.
    connect(actions_.moveUp, &QAction::triggered, this, [this] { movePair(-1); });
    connect(actions_.moveDown, &QAction::triggered, this, [this] { movePair(1); });
    connect(actions_.readings, &QAction::triggered, this, &CardSetEditorWindow::proposeReadings);
    connect(actions_.picture, &QAction::triggered, this, &CardSetEditorWindow::choosePicture);
    // Undo and redo go straight to the document; the window hears of them through edited.
    connect(actions_.undo, &QAction::triggered, &document_, &CardSetDocument::undo);
    connect(actions_.redo, &QAction::triggered, &document_, &CardSetDocument::redo);
    connect(actions_.open, &QAction::triggered, this, &CardSetEditorWindow::chooseFile);
    connect(actions_.example, &QAction::triggered, this, &CardSetEditorWindow::chooseExample);
    connect(actions_.save, &QAction::triggered, this, &CardSetEditorWindow::save);
    connect(actions_.saveAs, &QAction::triggered, this, &CardSetEditorWindow::saveAs);
    connect(actions_.play, &QAction::triggered, this, &CardSetEditorWindow::play);
    connect(actions_.close, &QAction::triggered, this, &QWidget::close);
}

// The set the document has just opened, from its first pair.
void CardSetEditorWindow::showOpened(const QString& status, const QString& notice)
{
    // Cached pictures are dropped because the new set may come from another folder.
    pictures_.forget();
    notice_->setText(notice);
    notice_->setVisible(!notice.isEmpty());
    showSet();
    // Opening chooses no pair; showWhetherEditable chooses the same one again to refresh the
    // actions.
    choosePair(-1);
    showWhetherEditable();
    // Taken after showSet has worked out fills_, so opening itself announces no change in what the
    // set plays.
    toldFills_ = fills_;
    showStatus(status, false);
}

void CardSetEditorWindow::openFile(const std::filesystem::path& path)
{
    const FileOpening opening = document_.open(path);
    const QString name = fileName(path);
    // A failed open leaves the document as it was, so only the status changes.
    if (!opening.opened) {
        showStatus(Texts::cannotOpenStatus(name), true);
        return;
    }
    QString notice;
    // Only one notice is shown: a file not read whole first, then a refused one, then one with too
    // many pairs. For the refused case, whether the mended draft has changes is passed as whether
    // any words were found.
    if (const auto why = draft().notReadWhole())
        notice = Texts::notReadWholeNotice(name, *why);
    else if (opening.refused)
        notice = Texts::repairedNotice(name, *opening.refused, draft().hasChanges());
    else if (pairCount() > kMaxPairs)
        notice = Texts::tooManyPairsNotice(name, pairCount());
    showOpened(opening.isNewFile ? Texts::newFileStatus(name) : Texts::openedStatus(name), notice);
}

void CardSetEditorWindow::editFile(const std::filesystem::path& path)
{
    // Nothing is opened if the person cancels instead of saving or letting changes go.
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
    const FileOpening opening = document_.openExample(*path);
    if (!opening.opened) {
        // A refused example shows only the reason, without a file name.
        showStatus(refusalReason(opening.error), true);
        return;
    }
    showOpened(Texts::exampleStatus(qs(draft().set().title)));
}

bool CardSetEditorWindow::save()
{
    // A new set, an example or a file not read whole always goes through the save dialog.
    return document_.savesInPlace() ? saveTo(draft().path()) : saveAs();
}

bool CardSetEditorWindow::saveAs()
{
    // Offered beside the set's own file, or in the teacher's folder for a new set or an example.
    const std::filesystem::path path = askWhereToSave(document_.saveFolder(services_.teacherFolder));
    return !path.empty() && saveTo(path);
}

std::filesystem::path CardSetEditorWindow::askWhereToSave(const QString& folder)
{
    // Problems that stop saving are checked before the dialog, so the person is never asked for a
    // place the save would then refuse; they are worded as a Refused outcome.
    if (const std::vector<SetProblem> stopping = problemsStoppingSave(draft().set()); !stopping.empty()) {
        showStatus(Texts::saveOutcome({.result = SaveOutcome::Result::Refused, .stoppingProblems = stopping}), true);
        return {};
    }
    // The folder is made if missing, so the dialog can open in it.
    QDir().mkpath(folder);
    // Slashes would be read as folders, so a title A/B suggests A_B.txt.
    const QString title = qs(draft().set().title).replace(QChar('/'), QChar('_'));
    const auto chosen = services_.dialogs.saveCardSetFile(this, QDir(folder).filePath(Texts::suggestedFileName(title)));
    if (!chosen) {
        showStatus(Texts::notSavedStatus(), false);
        return {};
    }
    return *chosen;
}

bool CardSetEditorWindow::saveTo(const std::filesystem::path& path)
{
    // Asked on each call, including a retry at another place after a failed write.
    if (document_.holdsMoreThanTheGamePlays() &&
        !services_.dialogs.confirmSaving(this, Texts::tooManyPairsQuestion(pairCount()))) {
        showStatus(Texts::notSavedStatus(), false);
        return false;
    }
    // Read before saving, because a save to a new path moves the draft and with it picturesFolder.
    const std::filesystem::path picturesWere = picturesFolder();
    const SaveOutcome outcome = document_.saveTo(path);
    const bool saved = outcome.result == SaveOutcome::Result::Saved;
    // After a failed write the person is offered another place at once, and the retry goes through
    // saveTo again.
    if (outcome.result == SaveOutcome::Result::Failed) {
        // Another place may take it: the set stays as it is meanwhile.
        showStatus(Texts::saveOutcome(outcome) + QChar('\n') + Texts::saveAsOffer(), true);
        const std::filesystem::path elsewhere = askWhereToSave(services_.teacherFolder);
        if (elsewhere.empty())
            showStatus(Texts::saveOutcome(outcome) + QChar('\n') + Texts::saveAsOffer(), true);
        return !elsewhere.empty() && saveTo(elsewhere);
    }
    // A saved set is the set of its new file and editable again, so the notice goes and read-only
    // is lifted.
    if (saved) {
        notice_->hide();
        showWhetherEditable();
    }
    // The title and modified mark are refreshed whatever the outcome.
    showFileName();
    showStatus(Texts::saveOutcome(outcome), !saved);
    // Carried after the status is set, so a line about pictures not carried is added below it.
    if (saved)
        carryPictures(picturesWere, picturesFolder());
    return saved;
}

void CardSetEditorWindow::play()
{
    // A set that needs saving is not played when the save is cancelled or fails.
    if (document_.mustSaveBeforePlaying() && !save())
        return;
    emit playAsked(draft().path());
}

// Whether the set may now make way for another or for none: its changes
// were saved or let go, or it had none.
bool CardSetEditorWindow::settleChanges()
{
    if (!document_.hasChanges())
        return true;
    // Save counts only if it succeeds; Cancel, and any answer not listed, keep the set.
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
        // Ignoring the event keeps the window open with its changes.
        event->ignore();
        return;
    }
    GameWindow::closeEvent(event);
}

bool CardSetEditorWindow::eventFilter(QObject* watched, QEvent* event)
{
    // A key event kept from the field is consumed here and never reaches it.
    if (keepUndoKeysFromField(event))
        return true;
    return GameWindow::eventFilter(watched, event);
}

void CardSetEditorWindow::typeCard(int pair, int side, const QString& text)
{
    document_.typeCard(pair, side, text.toStdString());
}

void CardSetEditorWindow::typeTitle(const QString& title)
{
    document_.typeTitle(title.toStdString());
}

std::optional<CardSetEditorWindow::CardPlace> CardSetEditorWindow::cardBeingEdited(const QString& noCardStatus)
{
    // The card is the chosen pair's side that last had focus; without both, the status says what
    // is missing.
    const std::optional<int> side = pairs_->lastFocusedSide();
    if (currentPair_ < 0 || !side) {
        showStatus(noCardStatus, false);
        return std::nullopt;
    }
    return CardPlace{currentPair_, *side};
}

void CardSetEditorWindow::proposeReadings()
{
    const auto card = cardBeingEdited(Texts::noCardForReadingsStatus());
    if (!card)
        return;
    const auto [pair, side] = *card;
    const CardPair& cards = draft().set().pairs.at(pair);
    const std::string before = side == 0 ? cards.first : cards.second;
    // An unchanged card means no kanji to give readings to; focus goes back to the card so the
    // person can go on typing.
    const std::string after = withProposedReadings(before, japaneseWords());
    // The card is named without any readings it already had.
    const QString shown = qs(withoutReadings(before));
    if (after == before) {
        pairs_->card(pair, side)->setFocus();
        showStatus(Texts::noReadingsToProposeStatus(shown), false);
        return;
    }
    document_.proposeReadings(pair, side, after);
    showStatus(Texts::readingsProposedStatus(shown), false);
}

void CardSetEditorWindow::choosePicture()
{
    const auto card = cardBeingEdited(Texts::noCardForPictureStatus());
    if (!card)
        return;
    const auto [pair, side] = *card;
    // The game's own sets are never written to: an example is saved as the
    // teacher's own first, its pictures with it.
    if (document_.isExample() && !save())
        return;
    // Read after that save, so it is the folder of the set's new file.
    const std::filesystem::path folder = picturesFolder();
    const auto chosen = services_.dialogs.openPictureFile(this, toQString(folder));
    if (!chosen)
        return;
    const auto item = bringPicture(*chosen, folder);
    if (!item) {
        showStatus(Texts::pictureNotBroughtStatus(fileName(*chosen)), true);
        return;
    }
    // The file may be new, or changed since it was last read.
    pictures_.forget();
    document_.choosePicture(pair, side, *item);
    showStatus(Texts::pictureChosenStatus(qs(pictureItem(*item)->name)), false);
}

void CardSetEditorWindow::showEdit(EditPlace place)
{
    showSet();
    // The edited pair, else the current one, cut to the last pair: removing index 4 of five leaves
    // four pairs, and min(4, 3) chooses 3; an empty set gives -1.
    choosePair(std::min(place.pair.value_or(currentPair_), pairCount() - 1));
    // Focus goes to the named side's card; if no pair is left, to the add button.
    if (place.side && currentPair_ >= 0)
        pairs_->card(currentPair_, *place.side)->setFocus();
    else if (place.side)
        addButton_->setFocus();
    tellWhatTheSetFills();
}

void CardSetEditorWindow::tellWhatTheSetFills()
{
    // Announced only when what the set plays or its whole-set problems differ from what was last
    // told.
    if (fills_ != toldFills_)
        announcer_->announce(fillsNews_);
    toldFills_ = fills_;
}

void CardSetEditorWindow::addPair()
{
    // A new pair goes below the chosen one, or at the end when none is chosen.
    document_.addPair(currentPair_ < 0 ? pairCount() : currentPair_ + 1);
}

void CardSetEditorWindow::removePair()
{
    if (currentPair_ < 0)
        return;
    const CardPair& cards = draft().set().pairs.at(currentPair_);
    // The status is worded before the removal, while the pair's cards can still be read.
    showStatus(Texts::pairRemovedStatus(currentPair_, textAsRead(qs(cards.first)), textAsRead(qs(cards.second))),
               false);
    document_.removePair(currentPair_, pairs_->focusedSide());
}

void CardSetEditorWindow::movePair(int by)
{
    const int from = currentPair_;
    const int to = from + by;
    // Moving the first pair up gives -1 and the last one down gives pairCount, so neither does
    // anything.
    if (from >= 0 && to >= 0 && to < pairCount())
        document_.movePair(from, to, pairs_->focusedSide());
}

void CardSetEditorWindow::choosePair(int pair)
{
    currentPair_ = pair;
    pairs_->markChosen(pair);
    enableActions();
    showPreview();
}

void CardSetEditorWindow::enableActions()
{
    const bool editable = document_.isEditable();
    // Every editing action is off for a set only looked at; undo and redo follow the stack alone.
    actions_.addPair->setEnabled(editable && !draft().isFull());
    actions_.removePair->setEnabled(editable && currentPair_ >= 0);
    actions_.moveUp->setEnabled(editable && currentPair_ > 0);
    actions_.moveDown->setEnabled(editable && currentPair_ >= 0 && currentPair_ + 1 < pairCount());
    actions_.readings->setEnabled(editable);
    actions_.picture->setEnabled(editable);
    actions_.undo->setEnabled(document_.undoStack().canUndo());
    actions_.redo->setEnabled(document_.undoStack().canRedo());
}

// A set from a file the editor could not read whole is only looked at, until
// it is saved under another name.
void CardSetEditorWindow::showWhetherEditable()
{
    titleEdit_->setReadOnly(!document_.isEditable());
    pairs_->setReadOnly(!document_.isEditable());
    // Choosing the same pair again refreshes the actions for the new editability.
    choosePair(currentPair_);
}

// The pair's cards at one letter size, the largest at which both fit whole.
void CardSetEditorWindow::showPreview()
{
    // After an edit currentPair_ may point past the end, so an empty preview is shown then.
    const bool chosen = currentPair_ >= 0 && currentPair_ < pairCount();
    QStringList texts;
    for (int side = 0; side < 2; ++side) {
        const CardPair* pair = chosen ? &draft().set().pairs[currentPair_] : nullptr;
        const std::string item = pair ? (side == 0 ? pair->first : pair->second) : std::string();
        const QString text = qs(shownWords(item));
        previews_[side]->setText(text);
        previews_[side]->setPicture(pictures_.pictureOf(item));
        previews_[side]->setAccessibleName(Texts::previewName(side, qs(cardWordsSaid(item))));
        texts << text;
    }
    CardButton* first = previews_[0];
    // The size is found for both texts at the first card's size, and the second card takes the
    // same pixels, so both sides show one letter size.
    first->setCaptionPixels(
        largestWholeWordsPixels(texts, first->font(), first->size(), first->captionMargin(), kSmallestPreviewPixels));
    previews_[1]->setCaptionPixels(first->captionFont().pixelSize());
}

void CardSetEditorWindow::showSet()
{
    // The folder is set first, because the problems below check pictures in it.
    pictures_.setFolder(picturesFolder());
    // Set only when different, so redrawing after typing in the field does not reset it under the
    // cursor.
    if (titleEdit_->text() != qs(draft().set().title))
        titleEdit_->setText(qs(draft().set().title));
    pairs_->showPairs(draft().set().pairs);
    showFileName();
    showProblems();
    showPreview();
}

void CardSetEditorWindow::showProblems()
{
    std::vector<SetProblem> problems = checkCardSet(draft().set());
    for (SetProblem& problem : checkPictures(draft().set(), pictures_.check()))
        problems.push_back(std::move(problem));
    showProblemsBeside(titleProblems_, problemsAt(problems, ProblemPlace::Title), {titleEdit_});
    // The title's fit depends on the board's font, which the set's checks
    // know nothing of.
    if (!titleFitsDealButton(draft().set().title)) {
        const QString shown = titleProblems_->text();
        // The long-title warning is added after any problems already shown, with a space between.
        titleProblems_->setText((shown.isEmpty() ? shown : shown + QChar(' ')) + Texts::longTitleWarning());
    }
    for (int pair = 0; pair < pairCount(); ++pair)
        pairs_->showProblems(pair, problemsAt(problems, ProblemPlace::Pair, pair));
    showCounts(problems);
    // Whether the set is full can change with any edit, so the add action is checked again.
    enableActions();
}

// The counts the set fills, and what saving it will do.
void CardSetEditorWindow::showCounts(const std::vector<SetProblem>& problems)
{
    const std::vector<int> fillable = fillableCounts(draft().set());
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
    // One problem that stops saving makes the whole set unsavable.
    const bool savable = std::none_of(problems.begin(), problems.end(),
                                      [](const SetProblem& problem) { return problem.stopsSaving(); });
    const std::vector<const SetProblem*> ofTheSet = problemsAt(problems, ProblemPlace::WholeSet);
    QString summary = Texts::summary(pairCount(), playable);
    // Problems of the whole set replace the summary of playable counts.
    if (!ofTheSet.empty()) {
        QStringList texts;
        for (const SetProblem* problem : ofTheSet)
            texts << problemText(*problem);
        summary = texts.join(QChar(' '));
    }
    // The string compared by tellWhatTheSetFills: playable captions and any whole-set problems, so
    // a change in either is announced.
    fills_ = playable.join(QChar(' ')) + QChar('\n') + (ofTheSet.empty() ? QString() : summary);
    // Taken before the not-savable swap, so speech tells what the set plays or what is wrong with
    // it.
    fillsNews_ = Texts::asHeard(summary);
    if (!savable)
        summary = Texts::notSavableSummary();
    summary_->setText(summary);
    // Red when it cannot be saved, brown for whole-set warnings, black otherwise.
    summary_->setTextColor(!savable ? kTroubleColor : ofTheSet.empty() ? QColor(Qt::black) : kWarnsColor);
}

void CardSetEditorWindow::showFileName()
{
    setWindowTitle(Texts::windowTitle(draft().path().empty() ? Texts::newSetName() : fileName(draft().path()),
                                      document_.isExample()));
    // Drives the [*] mark in the window title.
    setWindowModified(draft().hasChanges());
}

std::filesystem::path CardSetEditorWindow::picturesFolder() const
{
    // A set never saved keeps its pictures in the teacher's folder until it is.
    return draft().path().empty() ? toPath(services_.teacherFolder) : draft().path().parent_path();
}

// A set saved in another folder takes its pictures along, so that it shows
// them there too.
void CardSetEditorWindow::carryPictures(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // A save into the same folder has nothing to carry.
    if (from == to)
        return;
    QStringList notCarried;
    // The items returned are the pictures that could not be copied.
    for (const std::string& item : copyPicturesAlong(draft().set(), from, to))
        notCarried << qs(item);
    // The cache follows the set to its new folder before problems and preview are checked again.
    pictures_.setFolder(to);
    showProblems();
    showPreview();
    if (!notCarried.isEmpty())
        showStatus(status_->text() + QChar('\n') + Texts::picturesNotCarriedStatus(notCarried), true);
}

void CardSetEditorWindow::showStatus(const QString& text, bool isTrouble)
{
    status_->setText(text);
    status_->setTextColor(isTrouble ? kTroubleColor : Qt::black);
    // An empty status clears the line without announcing anything.
    if (!text.isEmpty())
        announcer_->announce(Texts::asHeard(text));
}

}  // namespace numorika
