// A top-level window of the game: client size (fixed, or resizable from
// it up), caption, place on screen, and a signal when it closes.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace numorika {

struct WindowFrame {
    QString caption;
    QSize client;
    std::optional<QPoint> position;  // where the platform puts it when not set
    bool resizable = false;          // client is then its designed and smallest size
};

class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(const WindowFrame& frame);

    // Shows the window modeless and brings it forward.
    void showInFront();

    // Whether the game may end now: a window holding unsaved work asks its
    // player first, and may say no.
    virtual bool mayEndGame() { return true; }

signals:
    // The window is closing, by a handler or by its frame.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Gives a control of a window its object name and its place.
template <typename Control>
Control* placed(Control* control, const char* objectName, const QRect& geometry)
{
    control->setObjectName(QString::fromLatin1(objectName));
    control->setGeometry(geometry);
    return control;
}

// Ends the program at once: every window goes and no further handler runs;
// unless a window with unsaved work is told by its player to stay.
void endProgram();

}  // namespace numorika
