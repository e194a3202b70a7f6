#include "board_window/card_table.h"

#include "board/board_layout.h"
#include "board/board_news.h"
#include "board/pair_choice.h"
#include "board_window/moving_card.h"
#include "text_layout/text_fitting.h"
#include "widgets/controls.h"

#include <QFontInfo>
#include <QKeyEvent>
#include <QTimer>

#include <algorithm>

namespace numorika {
namespace {

// About sixty frames a second while cards move.
constexpr int kFrameMilliseconds = 16;

std::optional<Direction> arrowDirection(int key)
{
    switch (key) {
    case Qt::Key_Left: return Direction::Left;
    case Qt::Key_Right: return Direction::Right;
    case Qt::Key_Up: return Direction::Up;
    case Qt::Key_Down: return Direction::Down;
    default: return std::nullopt;
    }
}

// The keys that turn the keyboard's card: Space, as any button takes it,
// and Enter.
bool isTurningKey(const QKeyEvent& key)
{
    return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

// The largest letter size a player can choose, in points at the designed
// size, that the cards draw at most pixels large at factor.
int pointsDrawnAtMost(int pixels, qreal factor)
{
    int low = kSmallestCardLetters;
    int high = kLargestCardLetters;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (QFontInfo(cardFaceFont(middle * factor)).pixelSize() <= pixels)
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace

int smallestCardLetterPixels(qreal factor)
{
    return QFontInfo(cardFaceFont(kSmallestCardLetters * factor)).pixelSize();
}

CardTable::CardTable(QWidget& window, const Board& board, const ScaledLayout& layout, QWidget& afterLastCard,
                     const QColor& backColor)
    : QObject(&window), window_(window), board_(board), layout_(layout), afterLastCard_(afterLastCard)
{
    createCards(window, backColor);
    clock_.start();
    frames_ = new QTimer(this);
    frames_->setObjectName(QStringLiteral("motionTimer"));
    frames_->setTimerType(Qt::PreciseTimer);
    frames_->setInterval(kFrameMilliseconds);
    connect(frames_, &QTimer::timeout, this, &CardTable::showFrame);
}

void CardTable::createCards(QWidget& window, const QColor& backColor)
{
    for (int i = 0; i < kSetSize; ++i) {
        auto* card = new MovingCard(backColor, &window);
        card->setObjectName(QStringLiteral("card%1").arg(i));
        card->setFocusPolicy(Qt::ClickFocus);
        card->hide();
        card->installEventFilter(this);
        connect(card, &QPushButton::clicked, this, [this, i] { emit cardClicked(i); });
        cards_[std::size_t(i)] = card;
    }
    makeTabStop(0);
}

void CardTable::followInTabOrder(QWidget* before)
{
    QWidget::setTabOrder(before, cards_[0]);
    for (int i = 1; i < kSetSize; ++i)
        QWidget::setTabOrder(cards_[std::size_t(i - 1)], cards_[std::size_t(i)]);
}

void CardTable::showBoard()
{
    // A mouse player's card that leaves hands the focus on at once; the
    // keyboard's stays at its place (showCard).
    if (const int focused = slotOf(window_.focusWidget()); focused >= 0 && !card(focused)->keyboardFocusShown())
        moveFocusOffTakenCard();
    for (int i = 0; i < kSetSize; ++i)
        showCard(i);
    keepTabStopOnTable();
}

void CardTable::showCard(int slot)
{
    const CardSlot& state = board_.slot(slot);
    MovingCard* shown = card(slot);
    showCaption(slot, state.caption);
    // Told only when it changes: a screen reader says the focused card's
    // name again at each change.
    if (const QString name = QString::fromStdString(cardName(slot, state)); shown->accessibleName() != name)
        shown->setAccessibleName(name);
    placeCard(slot);
    if (!state.visible)
        shown->stop();
    // The keyboard's card that leaves keeps the keyboard at its place: moved
    // on at once, a screen reader would cut the news of the pair short to
    // say where the keyboard went.
    const bool holdsKeyboard = !state.visible && window_.focusWidget() == shown && shown->keyboardFocusShown() &&
                               slot < board_.count();
    shown->holdPlace(holdsKeyboard);
    shown->setVisible(state.visible || holdsKeyboard);
}

void CardTable::showCaption(int slot, const std::string& caption)
{
    MovingCard* shown = card(slot);
    // A picture card shows its name while its picture cannot be shown.
    const QString words = QString::fromStdString(shownWords(caption));
    const QImage picture = pictures_.pictureOf(caption);
    if (words == shown->text() && picture.cacheKey() == shown->picture().cacheKey())
        return;
    const bool turnsOver = motion_ && shown->isVisible() && board_.slot(slot).visible;
    const QPixmap leaving = turnsOver ? shown->stillLook() : QPixmap();
    shown->setText(words);
    shown->setPicture(picture);
    if (!turnsOver)
        return;
    shown->flip(leaving, now());
    startFrames();
}

void CardTable::showTurns(const std::vector<CardTurned>& turned)
{
    for (const CardTurned& turn : turned) {
        if (turn.outcome == TurnOutcome::FirstCard) {
            firstCard_ = turn.slot;
            continue;
        }
        if (motion_)
            for (const int slot : {turn.slot, firstCard_.value_or(turn.slot)}) {
                if (turn.outcome == TurnOutcome::Miss)
                    card(slot)->missed(now());
                else
                    card(slot)->paired(now());
            }
        firstCard_.reset();
    }
    if (motion_)
        startFrames();
}

void CardTable::setMotion(bool on)
{
    motion_ = on;
    if (on)
        return;
    frames_->stop();
    for (MovingCard* shown : cards_)
        shown->stop();
}

MotionTime CardTable::now() const
{
    return MotionTime(clock_.elapsed());
}

void CardTable::startFrames()
{
    if (!frames_->isActive())
        frames_->start();
}

// Each moving card drawn as it looks now; once none moves, no more frames.
void CardTable::showFrame()
{
    const MotionTime time = now();
    bool moving = false;
    for (MovingCard* shown : cards_) {
        if (!shown->isVisible())
            continue;
        shown->showAt(time);
        moving = moving || shown->isMoving(time);
    }
    if (!moving)
        frames_->stop();
}

void CardTable::place()
{
    for (int i = 0; i < kSetSize; ++i)
        placeCard(i);
    setLetterSize(letterPoints_);
}

void CardTable::placeCard(int slot)
{
    if (const auto place = slotGeometry(board_.count(), slot); place && slot < board_.count())
        card(slot)->setGeometry(layout_.place(QRect(place->left, place->top, place->width, place->height)));
}

void CardTable::setBackColor(const QColor& color)
{
    for (CardButton* shown : cards_)
        shown->setBackColor(color);
}

void CardTable::setLetterSize(int points)
{
    letterPoints_ = points;
    for (CardButton* shown : cards_)
        shown->setLetterSize(points * layout_.factor());
    fitLetters();
}

void CardTable::setPictureFolder(const std::filesystem::path& folder)
{
    pictures_.setFolder(folder);
}

// One letter size for every card of the game, so that no card stands out:
// the largest, up to the one chosen, at which every face the game may deal
// keeps its words whole on the smallest card's face.
void CardTable::fitLetters()
{
    const int count = board_.count();
    const int items = board_.pairsMixed() ? 2 * pairsToChooseFrom(board_.cards(), count) : count;
    QStringList faces;
    for (int i = 0; i < items; ++i)
        faces << QString::fromStdString(shownWords(board_.cards().items[std::size_t(i)]));
    QSize face(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    int margin = 0;
    for (int i = 0; i < count; ++i) {
        face = face.boundedTo(card(i)->size());
        margin = std::max(margin, card(i)->captionMargin());
    }
    const int smallest = smallestCardLetterPixels(layout_.factor());
    const int pixels = largestWholeWordsPixels(faces, cards_[0]->font(), face, margin, smallest);
    for (CardButton* shown : cards_)
        shown->setCaptionPixels(pixels);
    const QFont largest = cardFaceFont(kLargestCardLetters * layout_.factor());
    largestFittingPoints_ =
        pointsDrawnAtMost(largerWholeWordsPixels(faces, largest, face, margin, pixels), layout_.factor());
    emit lettersFitted();
}

void CardTable::focusFirstCard()
{
    if (const auto first = nextCardOnTable(0))
        focusCard(*first);
}

// The cards take the arrow keys and Enter; a card the keyboard comes to is
// the one Tab stops at.
bool CardTable::eventFilter(QObject* watched, QEvent* event)
{
    const int slot = slotOf(watched);
    if (slot < 0)
        return false;
    if (event->type() == QEvent::KeyPress)
        return takeCardKey(slot, *static_cast<QKeyEvent*>(event));
    if (event->type() == QEvent::FocusIn && onTable(slot))
        makeTabStop(slot);
    if (event->type() == QEvent::FocusOut)
        letPlaceGo(slot, static_cast<QFocusEvent*>(event)->reason());
    return false;
}

// Only when the keyboard moves on: another window brought forward, or a
// menu, leaves it where it is, to come back to.
void CardTable::letPlaceGo(int slot, Qt::FocusReason reason)
{
    if (!card(slot)->holdsPlace() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    card(slot)->holdPlace(false);
    card(slot)->hide();
}

int CardTable::slotOf(const QObject* object) const
{
    const auto found = std::find(cards_.begin(), cards_.end(), object);
    return found == cards_.end() ? -1 : int(found - cards_.begin());
}

bool CardTable::onTable(int slot) const
{
    return slot < board_.count() && board_.slot(slot).visible;
}

// The first card on the table from slot `from` on, in reading order, round
// to the first card when none lies after it.
std::optional<int> CardTable::nextCardOnTable(int from) const
{
    const int count = board_.count();
    for (int i = 0; i < count; ++i)
        if (const int slot = (from + i) % count; onTable(slot))
            return slot;
    return std::nullopt;
}

// Enter turns the card, as Space does by Qt; an arrow key moves to the
// next card that way, and never out of the cards.
bool CardTable::takeCardKey(int slot, const QKeyEvent& key)
{
    if (card(slot)->holdsPlace() && isTurningKey(key)) {
        if (!key.isAutoRepeat())
            moveFocusOffTakenCard();
        return true;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (!key.isAutoRepeat())
            card(slot)->click();
        return true;
    }
    const auto direction = arrowDirection(key.key());
    if (!direction)
        return false;
    if (const auto to = slotToward(board_.count(), slot, *direction, [this](int s) { return onTable(s); }))
        focusCard(*to);
    return true;
}

void CardTable::focusCard(int slot)
{
    makeTabStop(slot);
    card(slot)->setFocus(Qt::OtherFocusReason);
}

void CardTable::makeTabStop(int slot)
{
    card(tabStop_)->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = slot;
    card(slot)->setFocusPolicy(Qt::StrongFocus);
}

// From a card that leaves the table, or the place it left, the focus goes on
// to the next card, or after the last one to what follows the cards. Done
// before the card hides, which would hand the focus to the next control in
// the tab order.
void CardTable::moveFocusOffTakenCard()
{
    const int focused = slotOf(window_.focusWidget());
    if (focused < 0 || onTable(focused))
        return;
    if (const auto next = nextCardOnTable(focused + 1))
        focusCard(*next);
    else
        afterLastCard_.setFocus(Qt::OtherFocusReason);
}

void CardTable::keepTabStopOnTable()
{
    if (onTable(tabStop_))
        return;
    if (const auto next = nextCardOnTable(tabStop_))
        makeTabStop(*next);
}

}  // namespace numorika
