/*
 * Builds each top-level game window from a WindowFrame, reports its closing through closed(), and
 * ends the program only after every visible game window's mayEndGame agrees.
 */
#include "widgets/game_window.h"

#include "widgets/fonts.h"

#include <QApplication>
#include <QCloseEvent>

namespace numorika {

GameWindow::GameWindow(const WindowFrame& frame)
{
    setWindowTitle(frame.caption);
    if (frame.resizable) {
        resize(frame.client);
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
    emit closed();
    QWidget::closeEvent(event);
}

void endProgram()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Any visible game window may refuse, and then this returns before hiding anything, so the
    // program runs on unchanged.
    for (QWidget* window : windows)
        if (auto* gameWindow = qobject_cast<GameWindow*>(window); gameWindow && gameWindow->isVisible())
            if (!gameWindow->mayEndGame())
                return;
    for (QWidget* window : windows)
        window->hide();
    QCoreApplication::exit(0);
}

}  // namespace numorika
