// A top-level window of the game: fixed client size, caption, place on
// screen, and a signal when it closes.
#pragma once

#include <QPoint>
#include <QSize>
#include <QString>
#include <QWidget>

#include <optional>

namespace numorika {

struct WindowFrame {
    QString caption;
    QSize client;
    std::optional<QPoint> position;  // where the platform puts it when not set
};

class GameWindow : public QWidget {
    Q_OBJECT
public:
    explicit GameWindow(const WindowFrame& frame);

    // Shows the window modeless and brings it forward.
    void showInFront();

signals:
    // The window is closing, by a handler or by its frame.
    void closed();

protected:
    void closeEvent(QCloseEvent* event) override;
};

// Ends the program at once: every window goes and no further handler runs.
void endProgram();

}  // namespace numorika
