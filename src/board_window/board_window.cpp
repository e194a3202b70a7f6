#include "board_window/board_window.h"

#include "board/board_layout.h"
#include "board/pair_choice.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/full_width.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "dialogs/dialogs.h"
#include "board_window/deal_button.h"
#include "board_window/player_marks.h"

#include <QPainter>

#include <QCheckBox>
#include <QFontInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTimer>

#include <algorithm>

namespace numorika {
namespace {

constexpr QSize kDesignedSize(709, 479);
// Players who take turns have a band below the board: whose turn it is and
// each one's pile of pairs.
constexpr int kTurnBandHeight = 100;
constexpr int kTurnBandTop = 486;
constexpr int kPileLeft = 200;
constexpr int kPilePitch = 125;
// Drawn around the board in the colour of the player whose turn it is.
constexpr int kTurnFrameWidth = 4;
constexpr int kTickMilliseconds = 200;
constexpr int kSmallestLetters = 7;
constexpr int kLargestLetters = 100;

// Between the board's buttons and its cards.
constexpr QRect kReadAloudPlace(304, 51, 385, 19);

const QColor kDefaultCardColor(192, 192, 255);
const QColor kDealButtonColor(192, 192, 0);
const QRect kDealButtonPlace(QPoint(16, 8), kDealButtonSize);
const QColor kClockColor(224, 224, 224);
const QColor kBackButtonColor(128, 128, 255);
const QColor kCheerColor(255, 0, 0);

// What the board window says, in one place.
QString windowCaption() { return QStringLiteral("ヌモリカ"); }
QString clockName() { return QStringLiteral("とけい"); }
QString backCaption() { return QStringLiteral("もどる"); }
QString colorCaption() { return QStringLiteral("カードの色"); }
// Names that a screen reader's Japanese voice, which reads a kanji as the
// English words "Chinese letter" and full-width digits not at all, reads
// well: kana, and numbers in ASCII digits.
QString colorName() { return QStringLiteral("カードのいろ"); }
QString clockNameText(const QString& seconds) { return QStringLiteral("とけい　%1びょう").arg(seconds); }
QString dealName(const std::string& title)
{
    return QStringLiteral("%1　スタート").arg(textAsRead(QString::fromStdString(title)));
}
QString missWord() { return QStringLiteral("ざんねん"); }
QString pairWord() { return QStringLiteral("そろった！"); }
QString nextPlayerText(const QString& player) { return QStringLiteral("つぎは　%1").arg(player); }
QString winText(int seconds) { return QStringLiteral("やったね！　%1びょう").arg(seconds); }
QString secondsText(const QString& seconds) { return QStringLiteral("%1びょう").arg(seconds); }
QString letterSizeCaption() { return QStringLiteral("じのおおきさ"); }
QString cheer() { return QStringLiteral("やったね！"); }
QString faceDown() { return QStringLiteral("うら"); }
// The switch that reads the cards aloud, and why it cannot when it cannot.
QString readAloudCaption(MissingForSpeech missing)
{
    switch (missing) {
    case MissingForSpeech::Nothing: return QStringLiteral("よみあげ");
    case MissingForSpeech::Program: return QStringLiteral("よみあげ（よみあげる プログラムが ありません）");
    case MissingForSpeech::Dictionary: return QStringLiteral("よみあげ（よみあげる じしょが ありません）");
    case MissingForSpeech::Voice: return QStringLiteral("よみあげ（こえの ファイルが ありません）");
    }
    return {};
}
QString nextCaption() { return QStringLiteral("つぎは"); }
QString againCaption() { return QStringLiteral("もういちど"); }
QString recordsNotKept() { return QStringLiteral("きろくを のこせませんでした。"); }
// "3まいめ　いぬ": the card's place in the game, then what it shows.
QString cardNameText(int place, const QString& face) { return QStringLiteral("%1まいめ　%2").arg(place).arg(face); }

QSize designedSize(int players)
{
    return players > 1 ? kDesignedSize + QSize(0, kTurnBandHeight) : kDesignedSize;
}

int startingLetters(const BoardLook& look)
{
    const int points = look.letterPoints.value_or(kCardPoints);
    return points >= kSmallestLetters && points <= kLargestLetters ? points : kCardPoints;
}

// Where the board opens: as it was left in an earlier run, when that still
// lies on one of the screens; else where the game puts it.
void placeOnScreen(QWidget& window, const std::optional<WindowPlace>& place)
{
    if (!place)
        return;
    const QRect wanted(place->left, place->top, place->width, place->height);
    // Its top left corner and a handhold of the title bar on one screen.
    const QList<QScreen*> screens = QGuiApplication::screens();
    const bool onAScreen = std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().contains(wanted.topLeft()) &&
               screen->availableGeometry().contains(wanted.topLeft() + QPoint(40, 40));
    });
    if (!onAScreen)
        return;
    window.setGeometry(QRect(wanted.topLeft(), wanted.size().expandedTo(window.minimumSize())));
    if (place->fullScreen)
        window.setWindowState(Qt::WindowFullScreen);
}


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

// F11 on every desktop, and the desktop's own key where it has one (Ctrl+F11
// under GNOME): a plain X11 session binds no key to full screen at all.
bool isFullScreenKey(const QKeyEvent& event)
{
    const bool plainF11 = event.key() == Qt::Key_F11 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plainF11 || event.matches(QKeySequence::FullScreen);
}

// A card face up by its place in the game and its words as read.
QString faceUpName(int slot, const std::string& text)
{
    return cardNameText(slot + 1, textAsRead(QString::fromStdString(text)));
}

// What a screen reader says of a card: its place in the game, then what it
// shows, or うら when it lies face down. "3まいめ　うら".
QString cardName(int slot, const CardSlot& state)
{
    return state.caption.empty() ? cardNameText(slot + 1, faceDown()) : faceUpName(slot, state.caption);
}

}  // namespace

BoardWindow::BoardWindow(GameServices services)
    : GameWindow({.caption = windowCaption(), .client = designedSize(services.settings.players),
                  .position = QPoint(49, 55), .resizable = true}),
      settings_(services.settings),
      dialogs_(services.dialogs),
      voice_(services.voice),
      pauseTimer_(*this, [this] { endPause(); }),
      records_(services.records),
      players_(std::clamp(settings_.players, kFewestPlayers, kMostPlayers)),
      board_({services.clock, services.random, services.cues, pauseTimer_, services.voice}),
      layout_(designedSize(players_)),
      cardColor_(settings_.cardColor.value_or(kDefaultCardColor)),
      letterPoints_(startingLetters(settings_.boardLook))
{
    setAttribute(Qt::WA_DeleteOnClose);
    createControls();
    createResultControls();
    if (players_ > 1)
        createTurnControls();
    createCards();
    for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        control->installEventFilter(this);
    keyboard_ = new KeyboardUse(*this);
    board_.prepare(settings_.cards, settings_.cardCount);
    board_.setPlayers(players_);
    showState();
    fitDealCaption();
    placeOnScreen(*this, settings_.boardLook.place);
}

QColor BoardWindow::defaultCardColor()
{
    return kDefaultCardColor;
}

void BoardWindow::createControls()
{
    dealButton_ = layout_.add(
        placed(new FlatButton(QString(), kDealButtonColor, this, Overflow::WholeWords), "dealButton", kDealButtonPlace),
        boardButtonFont());
    connect(dealButton_, &QPushButton::clicked, this, &BoardWindow::deal);

    clockLabel_ = layout_.add(placed(new Label(QString(), Alignment::Centred, this), "clockLabel", {304, 8, 89, 41}),
                              clockFont());
    clockLabel_->setBoxed(kClockColor);
    readAsNumber(*clockLabel_, clockName());

    auto* back = layout_.add(
        placed(new FlatButton(backCaption(), kBackButtonColor, this), "backButton", {424, 8, 81, 41}),
        boardButtonFont());
    connect(back, &QPushButton::clicked, this, &BoardWindow::goBack);

    auto* color = layout_.add(
        placed(new CaptionButton(colorCaption(), this), "colorButton", {536, 8, 41, 41}),
        defaultWindowFont());
    color->setAccessibleName(colorName());
    connect(color, &QPushButton::clicked, this, &BoardWindow::chooseCardColor);

    layout_.add(placed(new Label(letterSizeCaption(), Alignment::Centred, this), "letterSizeLabel",
                       {592, 8, 97, 17}),
                defaultWindowFont());
    letterSizeBar_ = layout_.add(placed(new QScrollBar(Qt::Horizontal, this), "letterSizeBar", {592, 24, 97, 25}),
                                 defaultWindowFont());
    letterSizeBar_->setRange(kSmallestLetters, kLargestLetters);
    letterSizeBar_->setValue(letterPoints_);
    letterSizeBar_->setFocusPolicy(Qt::StrongFocus);
    letterSizeBar_->setAccessibleName(letterSizeCaption());
    connect(letterSizeBar_, &QScrollBar::valueChanged, this, &BoardWindow::setLetterSize);

    // Drawn beneath the cards, and never in the way of a click.
    winLabel_ = layout_.add(
        placed(new Label(cheer(), Alignment::Left, this), "winLabel", {64, 152, 561, 265}),
        cheerFont());
    winLabel_->setTextColor(kCheerColor);
    winLabel_->setAttribute(Qt::WA_TransparentForMouseEvents);
    winLabel_->hide();
    readAsAlert(*winLabel_);
    announcer_ = new Announcer(*this);
    readShownControlsOnly(*this);

    if (voice_)
        createReadAloudSwitch();

    clockTimer_ = new QTimer(this);
    clockTimer_->setObjectName(QStringLiteral("clockTimer"));
    clockTimer_->setInterval(kTickMilliseconds);
    connect(clockTimer_, &QTimer::timeout, this, &BoardWindow::tick);
}

void BoardWindow::createReadAloudSwitch()
{
    readAloudSwitch_ = layout_.add(
        placed(new QCheckBox(readAloudCaption(voice_->missing()), this), "readAloudSwitch", kReadAloudPlace),
        defaultWindowFont());
    readAloudSwitch_->setEnabled(voice_->missing() == MissingForSpeech::Nothing);
    readAloudSwitch_->setChecked(voice_->speaks());
    connect(readAloudSwitch_, &QCheckBox::toggled, this, &BoardWindow::setReadAloud);
}

void BoardWindow::setReadAloud(bool on)
{
    voice_->setWanted(on);
}

void BoardWindow::createTurnControls()
{
    const QFont font = gameFont(kPGothic, 14.25, true);
    turnCaption_ = layout_.add(
        placed(new Label(nextCaption(), Alignment::Left, this), "nextLabel", {16, kTurnBandTop, 170, 20}),
        defaultWindowFont());
    turnMark_ = layout_.add(placed(new PlayerMark(0, this), "turnMark", {16, kTurnBandTop + 22, 64, 64}), font);
    turnLabel_ = layout_.add(
        placed(new Label(QString(), Alignment::Left, this), "turnLabel", {84, kTurnBandTop + 22, 110, 64}), font);
    turnLabel_->setAccessibleName(nextCaption());
    for (int player = 0; player < players_; ++player)
        piles_[player] = layout_.add(
            placed(new PairPile(player, this), qPrintable(QStringLiteral("pile%1").arg(player)),
                   {kPileLeft + player * kPilePitch, kTurnBandTop, 118, 88}),
            defaultWindowFont());
}

// Above the cheer, where the cards lay: the table is empty once a game is won.
void BoardWindow::createResultControls()
{
    resultLabel_ = layout_.add(
        placed(new Label(QString(), Alignment::Left, this), "resultLabel", {16, 72, 540, 76}),
        gameFont(kPGothic, 12, true));
    resultLabel_->setBoxed(QColor(255, 255, 224));
    resultLabel_->hide();
    againButton_ = layout_.add(
        placed(new FlatButton(againCaption(), kDealButtonColor, this), "againButton", {564, 80, 129, 60}),
        boardButtonFont());
    againButton_->hide();
    connect(againButton_, &QPushButton::clicked, this, &BoardWindow::deal);
}

void BoardWindow::createCards()
{
    for (int i = 0; i < kSetSize; ++i) {
        auto* card = new CardButton(cardColor_, this);
        card->setObjectName(QStringLiteral("card%1").arg(i));
        card->setFocusPolicy(Qt::ClickFocus);
        card->hide();
        connect(card, &QPushButton::clicked, this, [this, i] { turnCard(i); });
        cards_[i] = card;
    }
    // Tab goes from the top row's controls and the switch beneath them to
    // the cards, which it takes as one stop, and on round to the deal button.
    QWidget* beforeCards = letterSizeBar_;
    if (readAloudSwitch_) {
        QWidget::setTabOrder(letterSizeBar_, readAloudSwitch_);
        beforeCards = readAloudSwitch_;
    }
    QWidget::setTabOrder(beforeCards, cards_[0]);
    for (int i = 1; i < kSetSize; ++i)
        QWidget::setTabOrder(cards_[i - 1], cards_[i]);
    makeTabStop(0);
    winLabel_->lower();
}

void BoardWindow::layOut(const CardSet& cards, int count)
{
    board_.layOut(cards, count);
    board_.setPairsMixed(settings_.pairsMixed);
    showState();
    fitCardLetters();
    fitDealCaption();
}

void BoardWindow::showState()
{
    moveFocusOffTakenCard();
    for (int i = 0; i < kSetSize; ++i)
        showCard(i);
    keepTabStopOnTable();
    dealButton_->setText(dealCaption(board_.title()));
    if (const QString name = dealName(board_.title()); dealButton_->accessibleName() != name)
        dealButton_->setAccessibleName(name);
    showClock();
    showTurn();
    showResult();
    winLabel_->setVisible(board_.winShown());
    runClock(board_.clockRunning());
}

void BoardWindow::showTurn()
{
    if (players_ == 1)
        return;
    const Turns& turns = board_.turns();
    for (int player = 0; player < players_; ++player)
        piles_[player]->showPairs(playerName(settings_.playerNames, player), turns.pairsOf(player),
                                  player == turns.current() && !board_.winShown());
    // Once the game is won, nobody is next.
    for (QWidget* turnControl : {static_cast<QWidget*>(turnCaption_), static_cast<QWidget*>(turnMark_),
                                 static_cast<QWidget*>(turnLabel_)})
        turnControl->setVisible(!board_.winShown());
    const QString next = playerName(settings_.playerNames, turns.current());
    turnMark_->setPlayer(turns.current());
    if (turnLabel_->text() != next)
        turnLabel_->setText(next);
    update();
}

// The result shows from the win to the next deal; the game goes into the
// records when it first shows.
void BoardWindow::showResult()
{
    if (board_.winShown() == resultShown_)
        return;
    resultShown_ = board_.winShown();
    resultLabel_->setVisible(resultShown_);
    againButton_->setVisible(resultShown_);
    if (!resultShown_)
        return;
    const QString text = resultLines(enterResult()).join('\n');
    resultLabel_->setText(text);
    againButton_->setAccessibleDescription(text);
}

GameResult BoardWindow::enterResult()
{
    GameResult result{board_.turns(), board_.wonInSeconds(), settings_.playerNames, std::nullopt,
                      records_.records.best(contentDigest(board_.cards()), board_.count())};
    result.beaten = enterWonGame(records_.records, board_);
    if (result.beaten && records_.file && saveRecords(records_.records, *records_.file))
        dialogs_.message(this, recordsNotKept());
    return result;
}

// The frame in the colour of the player whose turn it is, just inside the
// edges of the designed area, where no control lies.
void BoardWindow::paintEvent(QPaintEvent* event)
{
    GameWindow::paintEvent(event);
    if (players_ == 1 || board_.winShown())
        return;
    QPainter painter(this);
    const qreal width = kTurnFrameWidth * layout_.factor();
    painter.setPen(QPen(playerColor(board_.turns().current()), width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    painter.setBrush(Qt::NoBrush);
    const QRectF area = layout_.place(QRect(QPoint(0, 0), designedSize(players_)));
    painter.drawRect(area.adjusted(width / 2, width / 2, -width / 2, -width / 2));
}

void BoardWindow::showCard(int slot)
{
    const CardSlot& state = board_.slot(slot);
    CardButton* card = cards_[slot];
    card->setText(QString::fromStdString(state.caption));
    // Told only when it changes: a screen reader says the focused card's
    // name again at each change.
    if (const QString name = cardName(slot, state); card->accessibleName() != name)
        card->setAccessibleName(name);
    placeCard(slot);
    card->setVisible(state.visible);
}

void BoardWindow::placeCard(int slot)
{
    if (const auto place = slotGeometry(board_.count(), slot); place && slot < board_.count())
        cards_[slot]->setGeometry(layout_.place(QRect(place->left, place->top, place->width, place->height)));
}

void BoardWindow::showClock()
{
    const QString seconds = QString::fromStdString(board_.clockText());
    if (seconds == clockLabel_->text())
        return;
    clockLabel_->setText(seconds);
    // Flat review reads the name: the seconds go in it.
    clockLabel_->setAccessibleName(clockNameText(seconds));
    announceNumber(*clockLabel_);
}

void BoardWindow::runClock(bool running)
{
    if (running && !clockTimer_->isActive())
        clockTimer_->start();
    else if (!running)
        clockTimer_->stop();
}

void BoardWindow::deal()
{
    followMixing();
    board_.deal();
    showState();
    // From the keyboard, the game goes straight on at its first card.
    if (keyboard_->inUse())
        if (const auto first = nextCardOnTable(0))
            focusCard(*first);
}

// 「まぜる」 as the title window has it now, from this deal on: turned on
// or off while the board is open, it changes the faces a deal can bring,
// and so the letter size that fits them all.
void BoardWindow::followMixing()
{
    if (board_.pairsMixed() == settings_.pairsMixed)
        return;
    board_.setPairsMixed(settings_.pairsMixed);
    fitCardLetters();
}

void BoardWindow::turnCard(int slot)
{
    board_.turnCard(slot);
    showState();
    announce(turnedCardsNews());
}

void BoardWindow::endPause()
{
    pauseTimer_.stop();
    const bool wonBefore = board_.winShown();
    const int playerBefore = board_.turns().current();
    board_.endPause();
    showState();
    // Cards turned while the board paused come after the news of the pause.
    QStringList news;
    if (!wonBefore && board_.winShown())
        news << winText(board_.wonInSeconds());
    else if (board_.turns().current() != playerBefore)
        news << nextPlayerText(playerName(settings_.playerNames, board_.turns().current()));
    announce(news + turnedCardsNews());
}

// Each card turned since the last news, by its place and face, and how the
// turn went: "3まいめ　いぬ。ざんねん". While the game's own voice says each
// face as it turns, the news leaves the card out (the player is at it), so
// that the face is heard once and no voice talks over the other.
QStringList BoardWindow::turnedCardsNews()
{
    const bool voiceSaysFaces = voice_ && voice_->speaks();
    QStringList news;
    for (const CardTurned& turned : board_.takeTurnedCards()) {
        QStringList parts;
        if (!voiceSaysFaces)
            parts << faceUpName(turned.slot, board_.face(turned.slot).text);
        if (turned.outcome == TurnOutcome::Miss)
            parts << missWord();
        else if (turned.outcome == TurnOutcome::Pair)
            parts << pairWord();
        if (!parts.isEmpty())
            news << parts.join(QStringLiteral("。"));
    }
    return news;
}

// All in one, so that none cuts another short.
void BoardWindow::announce(const QStringList& news)
{
    if (!news.isEmpty())
        announcer_->announce(news.join(QStringLiteral("　")));
}

void BoardWindow::announceClock()
{
    announcer_->announce(secondsText(clockLabel_->text()));
}

// A tick changes only the clock, so only the clock is redrawn.
void BoardWindow::tick()
{
    board_.tick();
    showClock();
}

void BoardWindow::chooseCardColor()
{
    const std::optional<QColor> chosen = dialogs_.chooseColor(this, cardColor_);
    if (!chosen)
        return;
    settings_.cardColor = chosen;
    cardColor_ = *chosen;
    for (CardButton* card : cards_)
        card->setBackColor(cardColor_);
}

void BoardWindow::setLetterSize(int points)
{
    letterPoints_ = points;
    settings_.lastBoardLook.letterPoints = points;
    scaleLetters();
}

void BoardWindow::scaleLetters()
{
    for (CardButton* card : cards_)
        card->setLetterSize(letterPoints_ * layout_.factor());
    fitCardLetters();
    fitDealCaption();
}

// The smallest letters the letter-size bar allows, at the window's size.
int BoardWindow::smallestLetterPixels() const
{
    return QFontInfo(cardFaceFont(kSmallestLetters * layout_.factor())).pixelSize();
}

// One letter size for every card of the game, so that no card stands out:
// the largest, up to the bar's, at which every face the game may deal keeps
// its words whole on the smallest card's face.
void BoardWindow::fitCardLetters()
{
    const int count = board_.count();
    const int items = board_.pairsMixed() ? 2 * pairsToChooseFrom(board_.cards(), count) : count;
    QStringList faces;
    for (int i = 0; i < items; ++i)
        faces << QString::fromStdString(board_.cards().items[i]);
    QSize face(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    int margin = 0;
    for (int i = 0; i < count; ++i) {
        face = face.boundedTo(cards_[i]->size());
        margin = std::max(margin, cards_[i]->captionMargin());
    }
    const int pixels = largestWholeWordsPixels(faces, cards_[0]->font(), face, margin, smallestLetterPixels());
    for (CardButton* card : cards_)
        card->setCaptionPixels(pixels);
}

// A long title sets the deal button's caption smaller, its words whole.
void BoardWindow::fitDealCaption()
{
    dealButton_->setCaptionPixels(largestWholeWordsPixels({dealButton_->text()}, dealButton_->font(),
                                                          dealButton_->size(), dealButton_->captionMargin(),
                                                          smallestLetterPixels()));
}

void BoardWindow::goBack()
{
    close();
}

// Kept for the next run: where the player left the board, and how large.
void BoardWindow::keepPlace()
{
    const QRect normal = isFullScreen() ? normalGeometry() : geometry();
    settings_.lastBoardLook.place = WindowPlace{normal.x(), normal.y(), normal.width(), normal.height(), isFullScreen()};
}

void BoardWindow::moveEvent(QMoveEvent* event)
{
    GameWindow::moveEvent(event);
    keepPlace();
}

void BoardWindow::changeEvent(QEvent* event)
{
    GameWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        keepPlace();
}

void BoardWindow::resizeEvent(QResizeEvent* event)
{
    GameWindow::resizeEvent(event);
    keepPlace();
    layout_.fit(size());
    layout_.apply();
    for (int i = 0; i < kSetSize; ++i)
        placeCard(i);
    scaleLetters();
}

void BoardWindow::keyPressEvent(QKeyEvent* event)
{
    if (isFullScreenKey(*event))
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (event->matches(QKeySequence::Cancel))
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else if (event->key() == Qt::Key_T)
        announceClock();
    else
        GameWindow::keyPressEvent(event);
}

// Every control's keys pass here: the cards take the arrow keys and Enter.
bool BoardWindow::eventFilter(QObject* watched, QEvent* event)
{
    const int slot = slotOf(watched);
    switch (event->type()) {
    case QEvent::KeyPress:
        if (slot >= 0 && takeCardKey(slot, *static_cast<QKeyEvent*>(event)))
            return true;
        break;
    case QEvent::FocusIn:
        if (slot >= 0)
            makeTabStop(slot);
        break;
    default:
        break;
    }
    return GameWindow::eventFilter(watched, event);
}

int BoardWindow::slotOf(const QObject* object) const
{
    const auto found = std::find(cards_.begin(), cards_.end(), object);
    return found == cards_.end() ? -1 : int(found - cards_.begin());
}

bool BoardWindow::onTable(int slot) const
{
    return slot < board_.count() && board_.slot(slot).visible;
}

// The first card on the table from slot `from` on, in reading order, round
// to the first card when none lies after it.
std::optional<int> BoardWindow::nextCardOnTable(int from) const
{
    const int count = board_.count();
    for (int i = 0; i < count; ++i)
        if (const int slot = (from + i) % count; onTable(slot))
            return slot;
    return std::nullopt;
}

// Enter turns the card, as Space does by Qt; an arrow key moves to the
// next card that way, and never out of the cards.
bool BoardWindow::takeCardKey(int slot, const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
        if (!key.isAutoRepeat())
            cards_[slot]->click();
        return true;
    }
    const auto direction = arrowDirection(key.key());
    if (!direction)
        return false;
    if (const auto to = slotToward(board_.count(), slot, *direction, [this](int s) { return onTable(s); }))
        focusCard(*to);
    return true;
}

void BoardWindow::focusCard(int slot)
{
    makeTabStop(slot);
    cards_[slot]->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::makeTabStop(int slot)
{
    cards_[tabStop_]->setFocusPolicy(Qt::ClickFocus);
    tabStop_ = slot;
    cards_[slot]->setFocusPolicy(Qt::StrongFocus);
}

// A card that leaves the table hands the focus on to the next card, or
// after the last one to the deal button. Done before it hides, which would
// hand the focus to the next control in the tab order.
void BoardWindow::moveFocusOffTakenCard()
{
    const int focused = slotOf(focusWidget());
    if (focused < 0 || onTable(focused))
        return;
    if (const auto next = nextCardOnTable(focused + 1))
        focusCard(*next);
    else
        dealButton_->setFocus(Qt::OtherFocusReason);
}

void BoardWindow::keepTabStopOnTable()
{
    if (onTable(tabStop_))
        return;
    if (const auto next = nextCardOnTable(tabStop_))
        makeTabStop(*next);
}

}  // namespace numorika
