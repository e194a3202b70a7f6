/*
 * Builds the board window's controls and one hidden button per card slot, then keeps them showing
 * the Board's state. Each deal, card click and end of pause goes to board_ first, and showState
 * then redraws every slot, the deal caption, the clock, the cheer and whether the clock timer
 * runs; a tick redraws only the clock. The Board asks for its pause through start, which arms a
 * single-shot timer whose timeout calls endPause. The card colour is kept in the settings, but the
 * letter size only goes to the cards.
 */
#include "windows/board_window.h"

#include "board/board_layout.h"
#include "qt/controls.h"
#include "qt/fonts.h"
#include "windows/dialogs.h"

#include <QScrollBar>
#include <QTimer>

namespace numorika {
namespace {

// 200 ms between ticks: five ticks a second drive board_.tick and the clock's text.
constexpr int kTickMilliseconds = 200;
// The letter-size bar's range, in points; it starts at kCardPoints.
constexpr int kSmallestLetters = 7;
constexpr int kLargestLetters = 100;

const QColor kDefaultCardColor(192, 192, 255);
const QColor kDealButtonColor(192, 192, 0);
const QColor kClockColor(224, 224, 224);
const QColor kBackButtonColor(128, 128, 255);
const QColor kCheerColor(255, 0, 0);

// The colour saved in the settings, or the default when none has been chosen yet.
QColor cardColorOf(const GameSettings& settings)
{
    return settings.cardColor ? toQColor(*settings.cardColor) : kDefaultCardColor;
}

}  // namespace

BoardWindow::BoardWindow(GameSettings& settings, Dialogs& dialogs, BoardServices services)
    : GameWindow({QStringLiteral("ヌモリカ"), QSize(709, 479), QPoint(49, 55)}),
      settings_(settings),
      dialogs_(dialogs),
      board_(services, *this),
      cardColor_(cardColorOf(settings))
{
    // Qt deletes the window when it closes, so goBack's close also ends it.
    setAttribute(Qt::WA_DeleteOnClose);
    // Controls come before the cards: createCards chains the tab order from letterSizeBar_ and
    // lowers winLabel_, and both must already exist.
    createControls();
    createCards();
    // The board is prepared before the first showState, so that the window opens on the prepared
    // slots.
    board_.prepare(settings.cards, settings.cardCount);
    showState();
}

void BoardWindow::createControls()
{
    // Its caption comes from showState (board_.startCaption), so it starts empty.
    dealButton_ = placed(new FlatButton(QString(), kDealButtonColor, this), "dealButton", {16, 8, 265, 41});
    dealButton_->setFont(boardButtonFont());
    connect(dealButton_, &QPushButton::clicked, this, &BoardWindow::deal);

    clockLabel_ = placed(new Label(QString(), Alignment::Centred, this), "clockLabel", {304, 8, 89, 41});
    clockLabel_->setFont(clockFont());
    clockLabel_->setBoxed(kClockColor);

    auto* back = placed(new FlatButton(QStringLiteral("もどる"), kBackButtonColor, this), "backButton", {424, 8, 81, 41});
    back->setFont(boardButtonFont());
    connect(back, &QPushButton::clicked, this, &BoardWindow::goBack);

    auto* color = placed(new CaptionButton(QStringLiteral("カードの色"), this), "colorButton", {536, 8, 41, 41});
    connect(color, &QPushButton::clicked, this, &BoardWindow::chooseCardColor);

    placed(new Label(QStringLiteral("じのおおきさ"), Alignment::Centred, this), "letterSizeLabel", {592, 8, 97, 17});
    letterSizeBar_ = placed(new QScrollBar(Qt::Horizontal, this), "letterSizeBar", {592, 24, 97, 25});
    letterSizeBar_->setRange(kSmallestLetters, kLargestLetters);
    letterSizeBar_->setValue(kCardPoints);
    // Tab and clicks can give the bar keyboard focus, so its arrow keys change the letter size.
    letterSizeBar_->setFocusPolicy(Qt::StrongFocus);
    connect(letterSizeBar_, &QScrollBar::valueChanged, this, &BoardWindow::setLetterSize);

    // Drawn beneath the cards, and never in the way of a click.
    winLabel_ = placed(new Label(QStringLiteral("やったね！"), Alignment::Left, this), "winLabel", {64, 152, 561, 265});
    winLabel_->setFont(cheerFont());
    winLabel_->setTextColor(kCheerColor);
    winLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Stays hidden until board_.winShown says otherwise (showState).
    winLabel_->hide();

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(kTickMilliseconds);
    connect(clockTimer_, &QTimer::timeout, this, &BoardWindow::tick);

    pauseTimer_ = new QTimer(this);
    pauseTimer_->setObjectName(QStringLiteral("pauseTimer"));
    // One pause per start: the timer fires once, then waits for the next start.
    pauseTimer_->setSingleShot(true);
    connect(pauseTimer_, &QTimer::timeout, this, &BoardWindow::endPause);
}

void BoardWindow::createCards()
{
    for (int i = 0; i < kSetSize; ++i) {
        auto* card = new CardButton(cardColor_, this);
        card->setObjectName(QStringLiteral("card%1").arg(i));
        card->hide();
        // Each lambda keeps its own slot number, so a click hands turnCard the slot of the card
        // clicked.
        connect(card, &QPushButton::clicked, this, [this, i] { turnCard(i); });
        cards_[i] = card;
    }
    // Tab goes from the top row's controls to the cards in slot order.
    QWidget::setTabOrder(letterSizeBar_, cards_[0]);
    for (int i = 1; i < kSetSize; ++i)
        QWidget::setTabOrder(cards_[i - 1], cards_[i]);
    winLabel_->lower();
}

void BoardWindow::layOut(const CardSet& cards, int count)
{
    board_.layOut(cards, count);
    showState();
}

void BoardWindow::showState()
{
    for (int i = 0; i < kSetSize; ++i)
        showCard(i);
    dealButton_->setText(QString::fromStdString(board_.startCaption()));
    clockLabel_->setText(QString::fromStdString(board_.clockText()));
    winLabel_->setVisible(board_.winShown());
    runClock(board_.clockRunning());
}

void BoardWindow::showCard(int slot)
{
    const CardSlot& state = board_.slot(slot);
    CardButton* card = cards_[slot];
    card->setText(QString::fromStdString(state.caption));
    // A slot with no place for this count, or at or past board_.count(), keeps its last geometry;
    // only its visibility is updated.
    if (const auto place = slotGeometry(board_.count(), slot); place && slot < board_.count())
        card->setGeometry(place->left, place->top, place->width, place->height);
    card->setVisible(state.visible);
}

void BoardWindow::runClock(bool running)
{
    // Started only when idle: QTimer::start on a running timer starts it over, and since every
    // showState calls this, each click would otherwise push the next tick back.
    if (running && !clockTimer_->isActive())
        clockTimer_->start();
    else if (!running)
        clockTimer_->stop();
}

void BoardWindow::start(std::chrono::milliseconds length)
{
    // A pause asked for while one runs starts over with the new length.
    pauseTimer_->start(length);
}

void BoardWindow::deal()
{
    board_.deal();
    showState();
}

void BoardWindow::turnCard(int slot)
{
    board_.turnCard(slot);
    showState();
}

void BoardWindow::endPause()
{
    // Stopped in case endPause is called before the timer ends, so that its timeout does not end
    // the pause a second time.
    pauseTimer_->stop();
    board_.endPause();
    showState();
}

// A tick changes only the clock, so only the clock is redrawn.
void BoardWindow::tick()
{
    board_.tick();
    clockLabel_->setText(QString::fromStdString(board_.clockText()));
}

void BoardWindow::chooseCardColor()
{
    const std::optional<std::uint32_t> chosen = dialogs_.chooseColor(this, toBgr(cardColor_));
    // No colour chosen: the cards and settings stay as they are.
    if (!chosen)
        return;
    // Kept in the settings, so that the next board window opens in this colour (cardColorOf).
    settings_.cardColor = chosen;
    cardColor_ = toQColor(*chosen);
    for (CardButton* card : cards_)
        card->setBackColor(cardColor_);
}

void BoardWindow::setLetterSize(int points)
{
    // Not saved: a new board window starts at kCardPoints again.
    for (CardButton* card : cards_)
        card->setLetterSize(points);
}

void BoardWindow::goBack()
{
    close();
}

}  // namespace numorika
