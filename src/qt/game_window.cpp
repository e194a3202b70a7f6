/*
 * A top-level window set up from a WindowFrame, which reports its closing through the closed
 * signal. endProgram hides every top-level window, then asks the event loop to exit.
 */
#include "qt/game_window.h"

#include "qt/fonts.h"

#include <QApplication>
#include <QCloseEvent>

namespace numorika {

GameWindow::GameWindow(const WindowFrame& frame)
{
    setWindowTitle(frame.caption);
    if (frame.resizable) {
        resize(frame.client);
        // A resizable window opens at its client size and cannot shrink below it.
        setMinimumSize(frame.client);
    } else {
        setFixedSize(frame.client);
    }
    if (frame.position)
        move(*frame.position);
    setFont(defaultWindowFont());
}

void GameWindow::showInFront()
{
    show();
    raise();
    activateWindow();
}

void GameWindow::closeEvent(QCloseEvent* event)
{
    // Emitted before the base handler accepts the event.
    emit closed();
    QWidget::closeEvent(event);
}

void endProgram()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        window->hide();
    // This returns control to the event loop rather than ending the process here. The windows are
    // hidden first, so none stays on screen in the meantime.
    QCoreApplication::exit(0);
}

}  // namespace numorika
