// Takes the screenshots of the game's windows for the documentation: the
// title window with a card set read, a board in the middle of a game (a
// pair found, two cards face up during the pause) and the about window;
// with --large, the board in the middle of a game maximized and full screen,
// the keyboard at one of its cards. Run it on an X display (scripts/
// screenshots starts one, and a window manager for --large):
//   window_screenshots [--large] <card-set file> <folder for the pictures>
#include "qt/application.h"
#include "window_test_support.h"

#include <QApplication>
#include <QScreen>

#include <cstdio>

namespace {

using namespace numorika;
using namespace numorika::testing;

// What the display shows of window's client area.
void saveScreen(QWidget& window, const QString& file)
{
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "window not on screen: %s\n", qPrintable(file));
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

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const bool large = argc == 4 && QByteArray(argv[1]) == "--large";
    if (argc != 3 && !large) {
        std::fprintf(stderr, "usage: window_screenshots [--large] <card-set file> <folder>\n");
        return 2;
    }
    setUpApplication(app);
    const QString cardSet = QString::fromLocal8Bit(argv[argc - 2]);
    const QString folder = QString::fromLocal8Bit(argv[argc - 1]) + "/";

    GameRig rig;
    rig.title.show();
    rig.loadCardSet(cardSet.toStdString());
    if (large) {
        takeLargeBoards(rig, folder);
        return 0;
    }
    saveScreen(rig.title, folder + "title.png");
    takeBoard(rig, folder + "board.png");
    rig.title.showHelp();
    saveScreen(*rig.title.about(), folder + "about.png");
    return 0;
}
