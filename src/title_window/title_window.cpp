#include "title_window/title_window.h"

#include "cards/card_set_report.h"
#include "messages/card_set_messages.h"
#include "widgets/accessibility.h"
#include "widgets/announcer.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "services/file_paths.h"
#include "widgets/full_width.h"
#include "dialogs/dialogs.h"
#include "board_window/player_marks.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileInfo>
#include <QLineEdit>

namespace numorika {
namespace {

// What the title window says, in one place.
QString windowCaption() { return QStringLiteral("ヌモリカ"); }
QString titleCaption() { return QStringLiteral("ヌモリカ"); }
QString cardSetCaption() { return QStringLiteral("カードのしゅるい"); }
QString countCaption() { return QStringLiteral("まいすう"); }
QString fileCaption() { return QStringLiteral("ファイルからさがす"); }
QString startCaption() { return QStringLiteral("スタート"); }
QString endCaption() { return QStringLiteral("おわり"); }
QString helpCaption() { return QStringLiteral("ヘルプ"); }
// Said to a screen reader's user when a set is read.
QString setReadNews(const QString& title) { return QStringLiteral("%1 の カードに したよ").arg(title); }
QString playersCaption() { return QStringLiteral("なんにんで あそぶ？"); }
QString mixCaption() { return QStringLiteral("まぜる"); }
QString nameFieldName(int player) { return QStringLiteral("%1の なまえ").arg(animalName(player)); }
QString playersButtonCaption(int players)
{
    switch (players) {
    case 1: return QStringLiteral("ひとりで");
    case 2: return QStringLiteral("ふたりで");
    case 3: return QStringLiteral("さんにんで");
    default: return QStringLiteral("よにんで");
    }
}
QString notACardSetMessage() { return QStringLiteral("このファイルはカードにできません。"); }
QString fileLine(const std::string& path)
{
    return QStringLiteral("ファイル：%1").arg(QFileInfo(toQString(path)).fileName());
}

QString refusalMessage(StartRefusal refusal)
{
    switch (refusal) {
    case StartRefusal::NoCardSet: return QStringLiteral("しゅるいをえらんでください。");
    case StartRefusal::TooFewCards: return QStringLiteral("データがたりません。");
    }
    return {};
}

const QColor kFileButtonColor(255, 255, 192);
const QColor kCountButtonColor(128, 255, 128);
const QColor kStartButtonColor(128, 128, 255);

constexpr int kCountButtonTop = 96;
constexpr int kCountButtonPitch = 40;

// Below the window's first controls, which keep their places.
constexpr QSize kWindowSize(466, 444);
constexpr int kPlayersTop = 300;
constexpr int kPlayerPitch = 107;

}  // namespace

TitleWindow::TitleWindow(GameServices services)
    : GameWindow({windowCaption(), kWindowSize, QPoint(177, 100)}),
      services_(services)
{
    createControls();
    createCountButtons();
    createPlayerControls();
    new KeyboardUse(*this);
    services_.settings.cardCount = kCardCounts.front();
}

void TitleWindow::createControls()
{
    auto* title = placed(new Label(titleCaption(), Alignment::Centred, this), "titleLabel", {120, 8, 201, 41});
    title->setFont(gameFont(kPGothic, 26.25, true));
    auto* cardSet = placed(new Label(cardSetCaption(), Alignment::Centred, this), "cardSetLabel",
                           {48, 64, 145, 25});
    cardSet->setFont(gameFont(kPGothic, 14.25, true));
    auto* count = placed(new Label(countCaption(), Alignment::Centred, this), "countLabel", {248, 64, 81, 17});
    count->setFont(gameFont(kPGothic, 12, true));

    fileButton_ = placed(new FlatButton(fileCaption(), kFileButtonColor, this), "fileButton",
                         {24, 96, 201, 129});
    fileButton_->setFont(gameFont(kPGothic, 15.75, true));
    connect(fileButton_, &QPushButton::clicked, this, &TitleWindow::chooseCardSet);
    // The title of the set read, under the button that reads one.
    setTitleLabel_ = placed(new Label(QString(), Alignment::Centred, this), "setTitleLabel", {24, 228, 201, 18});
    setTitleLabel_->setFont(gameFont(kPGothic, 11, true));
    setTitleLabel_->hide();
    announcer_ = new Announcer(*this);

    startButton_ = placed(new FlatButton(startCaption(), kStartButtonColor, this), "startButton",
                          {344, 96, 97, 65});
    connect(startButton_, &QPushButton::clicked, this, &TitleWindow::startGame);

    endButton_ = placed(new CaptionButton(endCaption(), this), "endButton", {344, 240, 97, 41});
    connect(endButton_, &QPushButton::clicked, this, &TitleWindow::quit);

    helpButton_ = placed(new CaptionButton(helpCaption(), this), "helpButton", {24, 248, 81, 25});
    connect(helpButton_, &QPushButton::clicked, this, &TitleWindow::showHelp);
}

// The count buttons: push buttons of which exactly one stays pressed, each
// known to the group by its count.
void TitleWindow::createCountButtons()
{
    countButtons_ = new QButtonGroup(this);
    countButtons_->setExclusive(true);
    QWidget* previous = fileButton_;
    for (std::size_t i = 0; i < kCardCounts.size(); ++i) {
        const int count = kCardCounts[i];
        auto* button = placed(new FlatButton(cardCountCaption(count), kCountButtonColor, this),
                              qPrintable(QStringLiteral("countButton%1").arg(count)),
                              {248, kCountButtonTop + int(i) * kCountButtonPitch, 81, 25});
        button->setCheckable(true);
        // The group keeps them exclusive; this tells screen readers they are
        // radio buttons rather than check boxes.
        button->setAutoExclusive(true);
        button->setAccessibleName(cardCountName(count));
        countButtons_->addButton(button, count);
        // Tab order follows the window from top left to bottom right.
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    countButtons_->button(kCardCounts.front())->setChecked(true);
    // Checked, not clicked: a screen reader checks a radio button without a
    // click.
    connect(countButtons_, &QButtonGroup::idToggled, this, [this](int count, bool checked) {
        if (checked)
            chooseCount(count);
    });
    QWidget::setTabOrder(previous, startButton_);
    QWidget::setTabOrder(startButton_, endButton_);
    QWidget::setTabOrder(endButton_, helpButton_);
}

// 「ひとりで」 to 「よにんで」, one of them pressed; the players' faces and
// names; 「まぜる」.
void TitleWindow::createPlayerControls()
{
    placed(new Label(playersCaption(), Alignment::Left, this), "playersLabel", {24, kPlayersTop, 200, 20});
    playerButtons_ = new QButtonGroup(this);
    playerButtons_->setExclusive(true);
    QWidget* previous = helpButton_;
    for (int players = kFewestPlayers; players <= kMostPlayers; ++players) {
        const int left = 24 + (players - 1) * kPlayerPitch;
        auto* button = placed(new FlatButton(playersButtonCaption(players), kCountButtonColor, this),
                              qPrintable(QStringLiteral("playersButton%1").arg(players)),
                              {left, kPlayersTop + 24, 97, 33});
        button->setCheckable(true);
        button->setAutoExclusive(true);
        playerButtons_->addButton(button, players);
        QWidget::setTabOrder(previous, button);
        previous = button;
    }
    for (int player = 0; player < kMostPlayers; ++player) {
        const int left = 24 + player * kPlayerPitch;
        placed(new PlayerMark(player, this), qPrintable(QStringLiteral("nameMark%1").arg(player)),
               {left, kPlayersTop + 64, 28, 28});
        auto* name = placed(new QLineEdit(this), qPrintable(QStringLiteral("nameEdit%1").arg(player)),
                            {left + 30, kPlayersTop + 66, 67, 25});
        name->setPlaceholderText(animalName(player));
        name->setAccessibleName(nameFieldName(player));
        name->setMaxLength(kLongestPlayerName);
        connect(name, &QLineEdit::textChanged, this,
                [this, player](const QString& text) { services_.settings.playerNames[player] = text.toStdString(); });
        QWidget::setTabOrder(previous, name);
        previous = name;
        nameEdits_[player] = name;
    }
    mixBox_ = placed(new QCheckBox(mixCaption(), this), "mixBox", {24, kPlayersTop + 104, 200, 25});
    QWidget::setTabOrder(previous, mixBox_);
    connect(mixBox_, &QCheckBox::toggled, this, [this](bool mixed) { services_.settings.pairsMixed = mixed; });

    playerButtons_->button(kFewestPlayers)->setChecked(true);
    choosePlayers(kFewestPlayers);
    connect(playerButtons_, &QButtonGroup::idToggled, this, [this](int players, bool checked) {
        if (checked)
            choosePlayers(players);
    });
}

// Only the players who play have a name to type.
void TitleWindow::choosePlayers(int players)
{
    services_.settings.players = players;
    for (int player = 0; player < kMostPlayers; ++player)
        nameEdits_[player]->setEnabled(player < players);
}

void TitleWindow::showSettings()
{
    const GameSettings shown = services_.settings;
    if (QAbstractButton* count = countButtons_->button(shown.cardCount))
        count->setChecked(true);
    if (QAbstractButton* players = playerButtons_->button(shown.players))
        players->setChecked(true);
    for (int player = 0; player < kMostPlayers; ++player)
        nameEdits_[player]->setText(QString::fromStdString(shown.playerNames[player]));
    mixBox_->setChecked(shown.pairsMixed);
    if (shown.cardSetFile.empty())
        return;
    const CardSetReading reading = readCardSetFile(shown.cardSetFile);
    if (reading.cards)
        useCardSet(*reading.cards, shown.cardSetFile);
    else
        services_.settings.cardSetFile.clear();
}

void TitleWindow::chooseCount(int count)
{
    services_.settings.cardCount = count;
}

void TitleWindow::chooseCardSet()
{
    const auto path = services_.dialogs.openCardSetFile(this);
    // However the dialog closed, the keys come back here: a file dialog
    // closed by Enter in its list of names leaves no window active.
    activateWindow();
    // Left without a choice, the title window stays as it was.
    if (path)
        readCardSet(*path);
}

// A file that cannot be read as cards leaves the set, its title and the
// count buttons as they were, and the message says why and what to do.
void TitleWindow::readCardSet(const std::filesystem::path& path)
{
    const CardSetReading reading = readCardSetFile(path);
    if (!reading.cards) {
        const QStringList lines = QStringList{notACardSetMessage(), fileLine(path)} + refusalReasons(reading);
        services_.dialogs.message(this, lines.join('\n'));
        return;
    }
    useCardSet(*reading.cards, path);
    // A set too large or too small fills no count: say what to do about it.
    if (const auto warning = setSizeWarning(*reading.cards))
        services_.dialogs.message(this, warningText(*warning));
}

// The set read from path is the one played from now on: shown, and its
// words made ready to say.
void TitleWindow::useCardSet(const CardSetFile& read, const std::filesystem::path& path)
{
    adoptCardSet(services_.settings.cards, read);
    services_.settings.cardSetFile = path;
    if (services_.voice)
        services_.voice->prepare(services_.settings.cards);
    enablePlayableCounts();
    showCardSetTitle();
}

// A chosen count that the set cannot fill gives way to the largest count it
// fills, so that スタート plays the set just chosen. A set that fills none
// leaves the chosen count as it was.
void TitleWindow::enablePlayableCounts()
{
    const CardSet& cards = services_.settings.cards;
    for (int count : kCardCounts)
        countButtons_->button(count)->setEnabled(cards.fills(count));
    const std::vector<int> playable = playableCounts(cards.titleIndex);
    if (!playable.empty() && !cards.fills(services_.settings.cardCount))
        countButtons_->button(playable.back())->setChecked(true);
}

void TitleWindow::showCardSetTitle()
{
    const QString title = QString::fromStdString(services_.settings.cards.title);
    setTitleLabel_->setText(title);
    setTitleLabel_->setVisible(!title.isEmpty());
    if (!title.isEmpty())
        announcer_->announce(setReadNews(textAsRead(title)));
}

void TitleWindow::startGame()
{
    if (const auto refusal = startRefusal(services_.settings.cards, services_.settings.cardCount)) {
        refuseStart(*refusal);
        return;
    }
    // Other players play at a board of their own.
    if (board_ && board_->players() != services_.settings.players)
        board_->close();
    if (!board_)
        openBoard();
    board_->layOut(services_.settings.cards, services_.settings.cardCount);
    board_->showInFront();
}

// A set read without an end marker has too many pairs, not too few: the
// message says so, and offers the editor to take some away.
void TitleWindow::refuseStart(StartRefusal refusal)
{
    const bool tooMany = refusal == StartRefusal::TooFewCards && services_.settings.cards.titleIndex == 0;
    if (!tooMany) {
        services_.dialogs.message(this, refusalMessage(refusal));
        return;
    }
    if (!editorServices_) {
        services_.dialogs.message(this, tooManyPairsToPlayText());
        return;
    }
    if (services_.dialogs.offer(this, tooManyPairsToPlayText(), editorName()))
        editCardSet(services_.settings.cardSetFile);
}

namespace {

// How the game holds its windows: each top-level window is owned by a
// std::unique_ptr in the window that opens it, and goes with it. A board or
// the about window closed by the player goes at once from its owner, and
// is deleted from the event loop, as it cannot be inside its own close; the
// card-set editor only hides, and comes back as it was left.
template <typename Window>
void letGoWhenClosed(std::unique_ptr<Window>& owned, QObject* context)
{
    QObject::connect(owned.get(), &GameWindow::closed, context, [&owned] { owned.release()->deleteLater(); });
}

}  // namespace

void TitleWindow::openBoard()
{
    board_ = std::make_unique<BoardWindow>(services_);
    letGoWhenClosed(board_, this);
}

void TitleWindow::showHelp()
{
    if (!about_) {
        about_ = std::make_unique<AboutWindow>();
        letGoWhenClosed(about_, this);
    }
    about_->showInFront();
}

void TitleWindow::quit()
{
    endProgram();
}

void TitleWindow::allowEditing(const EditorServices& services)
{
    editorServices_.emplace(services);
}

void TitleWindow::editCardSet(const std::filesystem::path& path)
{
    CardSetEditorWindow& shown = editor();
    shown.showInFront();
    shown.editFile(path);
}

CardSetEditorWindow& TitleWindow::editor()
{
    if (!editor_) {
        // Held as the boards are (see openBoard), but kept when closed.
        editor_ = std::make_unique<CardSetEditorWindow>(*editorServices_);
        connect(editor_.get(), &CardSetEditorWindow::playAsked, this, [this](const std::filesystem::path& path) {
            readCardSet(path);
            showInFront();
        });
    }
    return *editor_;
}

}  // namespace numorika
