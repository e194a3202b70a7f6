// Takes the screenshots of the game's windows for the documentation: the
// title window with a card set read, a board in the middle of a game (a
// pair found, two cards face up during the pause), a board of 16 cards just
// opened, a teacher's long words on navy cards, two players, はんたいことば
// on 10 cards and かず with the readings over its kanji on 20, the about
// window, the card-set editor with the set open and two pairs typed, one
// with a warning and one that stops saving, and the chooser of a card set;
// with --large, the board in the middle of a game maximized and full screen,
// the keyboard at one of its cards; with --laptop, the whole screen with the
// card-set editor opened on the set as the game opens it. Run it on an X
// display (scripts/screenshots starts one, and a window manager for --large
// and --laptop):
//   window_screenshots [--large|--laptop] <card-set file> <folder for the pictures>
#include "app/application.h"
#include "app/data_paths.h"
#include "card_set_editor/card_set_editor_window.h"
#include "card_set_editor/qt_editor_dialogs.h"
#include "dialogs/card_set_chooser.h"
#include "temp_files.h"
#include "services/file_paths.h"
#include "window_test_support.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QPainter>
#include <QTimer>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScreen>

#include <cstdio>
#include <functional>

namespace {

using namespace numorika;
using namespace numorika::testing;

// A board's cards turned over and a win's confetti fallen: the board as it
// stays, not a moment of its movement.
void waitForStillBoard(QWidget& window)
{
    if (auto* cards = window.findChild<QTimer*>("motionTimer"); cards && cards->isActive())
        QTest::qWait(int(kFlipTime.count()) + 70);
    if (auto* celebration = window.findChild<QTimer*>("celebrationTimer"))
        if (!QTest::qWaitFor([celebration] { return !celebration->isActive(); }, 5000))
            std::fprintf(stderr, "the confetti never stopped falling\n");
}

// What the display shows of window's client area.
void saveScreen(QWidget& window, const QString& file)
{
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not on screen: %s\n", qPrintable(file));
    waitForStillBoard(window);
    QCoreApplication::processEvents();
    const QRect area(window.mapToGlobal(QPoint(0, 0)), window.size());
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height()).save(file);
}

// The whole screen, once the window manager has given window the state
// asked for and the board has been painted at its new size.
void saveWholeScreen(QWidget& window, Qt::WindowState state, const QString& file)
{
    if (!QTest::qWaitFor([&] { return window.windowState() & state; }, 5000))
        std::fprintf(stderr, "the window manager never granted it: %s\n", qPrintable(file));
    QTest::qWait(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

void takeBoard(GameRig& rig, const QString& file)
{
    rig.chooseCount(12);
    rig.start();
    rig.deal();
    rig.clock.now += 23.4;
    rig.board().tick();
    const auto pairs = pairsOnBoard(rig.board().board(), 12);
    rig.turnPair(pairs[0].first, pairs[0].second);
    click(rig.card(pairs[1].first));
    click(rig.card(pairs[2].first));
    saveScreen(rig.board(), file);
    rig.endPause();
}

// Frames of the cards in cardSlots as they move, from the click that sets them
// moving, each at the milliseconds given after it, side by side.
class FrameStrip {
public:
    FrameStrip(BoardWindow& board, std::vector<int> cardSlots) : board_(board), slots_(std::move(cardSlots)) {}

    void take(const std::function<void()>& click, const std::vector<int>& milliseconds)
    {
        QElapsedTimer since;
        click();
        since.start();
        for (const int at : milliseconds) {
            while (since.elapsed() < at)
                QTest::qWait(2);
            QCoreApplication::processEvents();
            frames_.push_back(grab());
        }
    }

    void save(const QString& file) const
    {
        constexpr int kGap = 6;
        const QSize frame = frames_.front().size();
        QImage strip(frames_.size() * (frame.width() + kGap) - kGap, frame.height(), QImage::Format_RGB32);
        strip.fill(Qt::white);
        QPainter painter(&strip);
        for (std::size_t i = 0; i < frames_.size(); ++i)
            painter.drawImage(int(i) * (frame.width() + kGap), 0, frames_[i]);
        painter.end();
        strip.save(file);
    }

private:
    // The cards side by side, each with a little of the table around it.
    QImage grab() const
    {
        std::vector<QImage> cards;
        for (const int slot : slots_) {
            const QRect area = board_.card(slot)->geometry().adjusted(-4, -4, 4, 4);
            const QPoint origin = board_.mapToGlobal(area.topLeft());
            cards.push_back(QGuiApplication::primaryScreen()
                                ->grabWindow(0, origin.x(), origin.y(), area.width(), area.height())
                                .toImage());
        }
        QImage both(cards.front().width() * int(cards.size()), cards.front().height(), QImage::Format_RGB32);
        QPainter painter(&both);
        for (std::size_t i = 0; i < cards.size(); ++i)
            painter.drawImage(int(i) * cards.front().width(), 0, cards[i]);
        return both;
    }

    BoardWindow& board_;
    std::vector<int> slots_;
    std::vector<QImage> frames_;
};

// The cards as they move, frame by frame: a card turned over, a miss that
// shakes, a pair that sparkles and leaves; and the confetti of a win.
void takeMotion(GameRig& rig, const QString& folder)
{
    rig.board().close();
    click(control(&rig.title, "playersButton1"));
    rig.chooseCount(8);
    rig.start();
    BoardWindow& board = rig.board();
    if (!QTest::qWaitForWindowExposed(&board))
        std::fprintf(stderr, "window not on screen: motion\n");
    rig.deal();
    waitForStillBoard(board);
    const auto pairs = pairsOnBoard(board.board(), 8);
    const int first = pairs[0].first;
    const int second = pairs[1].first;
    FrameStrip miss(board, {first, second});
    miss.take([&] { click(rig.card(first)); }, {45, 90, 150});
    miss.take([&] { click(rig.card(second)); }, {200, 480, 560});
    miss.save(folder + "motion-miss.png");
    rig.endPause();
    waitForStillBoard(board);
    const auto [one, other] = pairs[2];
    FrameStrip pair(board, {one, other});
    click(rig.card(one));
    waitForStillBoard(board);
    pair.take([&] { click(rig.card(other)); }, {45, 135, 220, 280, 320, 370});
    pair.save(folder + "motion-pair.png");
    rig.endPause();
    for (const auto& [a, b] : pairs)
        if (board.board().slot(a).visible)
            rig.turnPair(a, b);
    QTest::qWait(900);
    const QRect area(board.mapToGlobal(QPoint(0, 0)), board.size());
    QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(folder + "board-celebration.png");
    saveScreen(board, folder + "board-result-one.png");
}

// Types into a card field of the editor through the input method, as
// Japanese is typed.
void typeCard(CardSetEditorWindow& editor, const char* field, const QString& text)
{
    QInputMethodEvent typed;
    typed.setCommitString(text);
    QApplication::sendEvent(editor.findChild<QLineEdit*>(field), &typed);
}

void takeEditor(const char* cardSet, const QString& file)
{
    QtEditorDialogs dialogs;  // not opened: the set is opened by its path
    CardSetEditorWindow editor({dialogs, cardSetFolder(), bundledCardSetFolder(), teacherCardSetFolder()});
    editor.show();
    editor.openFile(cardSet);
    editor.addPair();
    typeCard(editor, "firstCard9", QStringLiteral("いぬ"));
    typeCard(editor, "secondCard9", QStringLiteral("dog"));
    editor.addPair();
    typeCard(editor, "firstCard10", QStringLiteral("ねずみ、"));
    typeCard(editor, "secondCard10", QStringLiteral("鼠"));
    saveScreen(editor, file);
}

// A board of count cards just opened, its set face up in file order.
void openBoard(GameRig& rig, int count)
{
    rig.board().close();
    rig.chooseCount(count);
    rig.start();
}

// Words a teacher might write: long ones, a reading in brackets, English,
// a blank between words.
constexpr const char* kLongWords =
    "ありがとうございます、thank you、しんかんせん、新幹線、山（やま）、mountain、"
    "おはよう ございます、good morning、ちょっとまってね、wait a minute、コーヒーカップ、coffee cup、"
    "end、ながいことば、";

void takeLongWords(GameRig& rig, const QString& file)
{
    const testing::TempDir dir;
    rig.loadCardSet(dir.writeCp932("nagai.txt", kLongWords).string());
    openBoard(rig, 12);
    rig.dialogs.colors = {QColor(0, 0, 128)};
    click(control(&rig.board(), "colorButton"));
    saveScreen(rig.board(), file);
}

// Two players with their names: halfway through a game, はなこ to play,
// and at its end, which たろう wins.
void takePlayers(GameRig& rig, const QString& folder)
{
    rig.board().close();
    click(control(&rig.title, "playersButton2"));
    control<QLineEdit>(&rig.title, "nameEdit0")->setText(QStringLiteral("たろう"));
    control<QLineEdit>(&rig.title, "nameEdit1")->setText(QStringLiteral("はなこ"));
    rig.chooseCount(8);
    rig.start();
    rig.deal();
    rig.clock.now += 12.3;
    rig.board().tick();
    const auto pairs = pairsOnBoard(rig.board().board(), 8);
    rig.turnPair(pairs[0].first, pairs[1].first);
    rig.turnPair(pairs[0].first, pairs[0].second);
    click(rig.card(pairs[2].first));
    saveScreen(rig.board(), folder + "board-players.png");
    click(rig.card(pairs[1].first));
    rig.endPause();
    for (const auto& [first, second] : {pairs[1], pairs[2], pairs[3]})
        rig.turnPair(first, second);
    saveScreen(rig.board(), folder + "board-result.png");
}

// One of the game's own sets, beside the set file given, on a board of count
// cards in their own colour for one player.
void takeOwnSet(GameRig& rig, const QString& cardSet, const char* name, int count, const QString& file)
{
    click(control(&rig.title, "playersButton1"));
    rig.settings.cardColor.reset();
    rig.loadCardSet(QFileInfo(cardSet).dir().filePath(QString::fromLatin1(name)).toStdString());
    openBoard(rig, count);
    saveScreen(rig.board(), file);
}

// A pair found, a card face up, and the keyboard moved on from it.
void takeLargeBoards(GameRig& rig, const QString& folder)
{
    rig.chooseCount(12);
    rig.start();
    rig.deal();
    rig.clock.now += 41.7;
    rig.board().tick();
    const auto pairs = pairsOnBoard(rig.board().board(), 12);
    rig.turnPair(pairs[0].first, pairs[0].second);
    click(rig.card(pairs[1].first));
    QTest::keyClick(rig.card(pairs[1].first), Qt::Key_Right);
    rig.board().showMaximized();
    saveWholeScreen(rig.board(), Qt::WindowMaximized, folder + "board-maximized.png");
    QTest::keyClick(rig.board().focusWidget(), Qt::Key_F11);
    saveWholeScreen(rig.board(), Qt::WindowFullScreen, folder + "board-fullscreen.png");
}

// The chooser of a card set: a teacher's set that cannot be played, greyed
// with why, above the game's own sets, the keyboard at the first that can.
void takeChooser(const QString& cardSet, const QString& file)
{
    const testing::TempDir dir;
    dir.writeCp932("natsu.txt", "あさがお、ひまわり、すいか、かぼちゃ、なす、きゅうり、えだまめ、とうもろこし、end、なつ");
    CardSetChooser chooser(listCardSets({dir.path(), toPath(QFileInfo(cardSet).absolutePath())}), nullptr);
    chooser.show();
    chooser.activateWindow();
    // Only the active window shows where the keyboard is.
    if (!QTest::qWaitForWindowActive(&chooser))
        std::fprintf(stderr, "the chooser never had the keyboard: %s\n", qPrintable(file));
    // The keyboard's frame shows once a key is pressed.
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Down);
    QTest::keyClick(chooser.focusWidget(), Qt::Key_Up);
    saveScreen(chooser, file);
}

// The editor as `numorika --edit` opens it, on the whole screen.
void takeEditorOnScreen(const QString& cardSet, TitleWindow& title, const QString& file)
{
    QtEditorDialogs dialogs;  // not opened: the set is opened by its path
    title.allowEditing({dialogs, cardSetFolder(), bundledCardSetFolder(), teacherCardSetFolder()});
    CardSetEditorWindow& editor = title.editor();
    editor.openFile(toPath(cardSet));
    editor.show();
    if (!QTest::qWaitForWindowExposed(&editor))
        std::fprintf(stderr, "window not on screen: %s\n", qPrintable(file));
    QTest::qWait(500);
    QGuiApplication::primaryScreen()->grabWindow(0).save(file);
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const QByteArray mode = argc == 4 ? QByteArray(argv[1]) : QByteArray();
    const bool large = mode == "--large";
    const bool laptop = mode == "--laptop";
    if (argc != 3 && !large && !laptop) {
        std::fprintf(stderr, "usage: window_screenshots [--large|--laptop] <card-set file> <folder>\n");
        return 2;
    }
    setUpApplication(app);
    const QString cardSet = QString::fromLocal8Bit(argv[argc - 2]);
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]) + "/";

    GameRig rig;
    if (laptop) {
        takeEditorOnScreen(cardSet, rig.title, folder + "editor-1366x768.png");
        return 0;
    }
    rig.title.show();
    rig.loadCardSet(cardSet.toStdString());
    if (large) {
        takeLargeBoards(rig, folder);
        return 0;
    }
    saveScreen(rig.title, folder + "title.png");
    takeBoard(rig, folder + "board.png");
    openBoard(rig, 16);
    saveScreen(rig.board(), folder + "board-16.png");
    takeLongWords(rig, folder + "long-words.png");
    takePlayers(rig, folder);
    takeOwnSet(rig, cardSet, "hantai.txt", 10, folder + "board-hantai-10.png");
    takeOwnSet(rig, cardSet, "kazu.txt", 20, folder + "board-furigana.png");
    takeOwnSet(rig, cardSet, "eawase.txt", 16, folder + "board-pictures.png");
    takeMotion(rig, folder);
    rig.title.showHelp();
    saveScreen(*rig.title.about(), folder + "about.png");
    takeEditor(cardSet.toStdString().c_str(), folder + "editor.png");
    takeChooser(cardSet, folder + "chooser.png");
    return 0;
}
