#include "board_window/board_window.h"

#include "board/board_news.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/full_width.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "dialogs/dialogs.h"
#include "board_window/deal_button.h"
#include "board_window/player_marks.h"
#include "words/word_finder.h"

#include <QPainter>

#include <QCheckBox>
#include <QKeyEvent>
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
QString letterSizeCaption() { return QStringLiteral("じのおおきさ"); }
QString cheer() { return QStringLiteral("やったね！"); }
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

QSize designedSize(int players)
{
    return players > 1 ? kDesignedSize + QSize(0, kTurnBandHeight) : kDesignedSize;
}

int startingLetters(const BoardLook& look)
{
    const int points = look.letterPoints.value_or(kCardPoints);
    return points >= kSmallestCardLetters && points <= kLargestCardLetters ? points : kCardPoints;
}

// F11 on every desktop, and the desktop's own key where it has one (Ctrl+F11
// under GNOME): a plain X11 session binds no key to full screen at all.
bool isFullScreenKey(const QKeyEvent& event)
{
    const bool plainF11 = event.key() == Qt::Key_F11 && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plainF11 || event.matches(QKeySequence::FullScreen);
}

// The news as the announcer says it: all in one, so that none cuts another
// short.
QString spoken(const News& news)
{
    QStringList parts;
    for (const std::string& part : news)
        parts << QString::fromStdString(part);
    return parts.join(QStringLiteral("　"));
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
      board_({services.clock, services.random, services.cues, pauseTimer_, services.voice, &japaneseWords()}),
      layout_(designedSize(players_)),
      cardColor_(settings_.cardColor.value_or(kDefaultCardColor)),
      letterPoints_(startingLetters(settings_.boardLook))
{
    createControls();
    createResultControls();
    if (players_ > 1)
        createTurnControls();
    createCards();
    keyboard_ = new KeyboardUse(*this);
    board_.prepare(settings_.cards, settings_.cardCount);
    board_.setPlayers(players_);
    showState();
    fitDealCaption();
    openWhereLeft();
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
    letterSizeBar_->setRange(kSmallestCardLetters, kLargestCardLetters);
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

    if (voice_) {
        createReadAloudSwitch();
        voice_->prepareNews(recurringNews(players_, namesCalled()));
    }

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
    cards_ = new CardTable(*this, board_, layout_, *dealButton_, cardColor_);
    connect(cards_, &CardTable::cardClicked, this, &BoardWindow::turnCard);
    // Tab goes from the top row's controls and the switch beneath them to
    // the cards, which it takes as one stop, and on round to the deal button.
    QWidget* beforeCards = letterSizeBar_;
    if (readAloudSwitch_) {
        QWidget::setTabOrder(letterSizeBar_, readAloudSwitch_);
        beforeCards = readAloudSwitch_;
    }
    cards_->followInTabOrder(beforeCards);
    winLabel_->lower();
}

void BoardWindow::layOut(const CardSet& cards, int count)
{
    board_.layOut(cards, count);
    board_.setPairsMixed(settings_.pairsMixed);
    showState();
    cards_->fitLetters();
    fitDealCaption();
}

void BoardWindow::showState()
{
    cards_->showBoard();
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
// records when it first shows, which keep it as they may.
void BoardWindow::showResult()
{
    if (board_.winShown() == resultShown_)
        return;
    resultShown_ = board_.winShown();
    resultLabel_->setVisible(resultShown_);
    againButton_->setVisible(resultShown_);
    if (!resultShown_)
        return;
    const GameResult result = wonGameResult();
    resultLabel_->setText(resultLines(result).join('\n'));
    // Read by a voice, every number heard.
    const QStringList spokenLines = resultLines(result, Digits::Ascii);
    resultLabel_->setAccessibleName(spokenLines.join('\n'));
    againButton_->setAccessibleDescription(spokenLines.join('\n'));
    spokenResult_.clear();
    for (const QString& line : spokenLines)
        spokenResult_.push_back(line.toStdString());
}

GameResult BoardWindow::wonGameResult()
{
    GameResult result{board_.turns(), board_.wonInSeconds(), settings_.playerNames, std::nullopt,
                      records_.records().best(contentDigest(board_.cards()), board_.count())};
    result.beaten = records_.enterWonGame(board_);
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
        cards_->focusFirstCard();
}

// 「まぜる」 as the title window has it now, from this deal on: turned on
// or off while the board is open, it changes the faces a deal can bring,
// and so the letter size that fits them all.
void BoardWindow::followMixing()
{
    if (board_.pairsMixed() == settings_.pairsMixed)
        return;
    board_.setPairsMixed(settings_.pairsMixed);
    cards_->fitLetters();
}

void BoardWindow::turnCard(int slot)
{
    board_.turnCard(slot);
    showState();
    tell(turnedCardsNews());
}

void BoardWindow::endPause()
{
    pauseTimer_.stop();
    const BeforePauseEnd before = BeforePauseEnd::of(board_);
    board_.endPause();
    showState();
    // Cards turned while the board paused come after the news of the pause.
    News news = pauseEndNews(board_, before, namesCalled());
    const News turned = turnedCardsNews();
    news.insert(news.end(), turned.begin(), turned.end());
    tell(news);
    // The win brings the result, told unasked, once, as news of its own: a
    // screen reader says the cheer whole before it.
    if (!before.won && board_.winShown())
        tell(spokenResult_);
}

// While the game's own voice says each face as it turns, the news leaves
// the faces out.
News BoardWindow::turnedCardsNews()
{
    return numorika::turnedCardsNews(board_, board_.takeTurnedCards(), voice_ && voice_->speaks());
}

CalledNames BoardWindow::namesCalled() const
{
    CalledNames names;
    for (int player = 0; player < kMostPlayers; ++player)
        names[std::size_t(player)] = playerName(settings_.playerNames, player).toStdString();
    return names;
}

void BoardWindow::tell(const News& news)
{
    if (news.empty())
        return;
    lastNews_ = news;
    say(news);
}

void BoardWindow::say(const News& news)
{
    if (news.empty())
        return;
    if (voice_ && voice_->speaks())
        voice_->sayNews(news);
    else
        announcer_->announce(spoken(news));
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
    cards_->setBackColor(cardColor_);
}

void BoardWindow::setLetterSize(int points)
{
    letterPoints_ = points;
    settings_.lastBoardLook.letterPoints = points;
    scaleLetters();
}

void BoardWindow::scaleLetters()
{
    cards_->setLetterSize(letterPoints_);
    fitDealCaption();
}

// A long title sets the deal button's caption smaller, its words whole.
void BoardWindow::fitDealCaption()
{
    dealButton_->setCaptionPixels(largestWholeWordsPixels({dealButton_->text()}, dealButton_->font(),
                                                          dealButton_->size(), dealButton_->captionMargin(),
                                                          smallestCardLetterPixels(layout_.factor())));
}

void BoardWindow::goBack()
{
    close();
}

// Where the board opens: as it was left in an earlier run. Qt brings a
// place that lies on no screen any more back onto one, and takes no place it
// cannot read.
void BoardWindow::openWhereLeft()
{
    if (!settings_.boardLook.place.isEmpty())
        restoreGeometry(settings_.boardLook.place);
}

// Kept for the next run: where the player left the board, how large, and
// whether full screen.
void BoardWindow::keepPlace()
{
    settings_.lastBoardLook.place = saveGeometry();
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
    cards_->place();
    fitDealCaption();
}

void BoardWindow::keyPressEvent(QKeyEvent* event)
{
    if (isFullScreenKey(*event))
        setWindowState(windowState() ^ Qt::WindowFullScreen);
    else if (event->matches(QKeySequence::Cancel))
        setWindowState(windowState() & ~Qt::WindowFullScreen);
    else if (event->key() == Qt::Key_T)
        say({clockNews(clockLabel_->text().toStdString())});
    else if (event->key() == Qt::Key_R)
        say(lastNews_);
    else if (event->key() == Qt::Key_S)
        say({stateNews(board_, namesCalled())});
    else
        GameWindow::keyPressEvent(event);
}

}  // namespace numorika
