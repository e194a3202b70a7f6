// Says a short text to a screen reader's user when something happens that
// no focus change tells: a card turned, a pair found, the win, a set read.
#pragma once

#include <QLabel>
#include <QString>

namespace numorika {

// Whether a screen reader may be listening: Qt's accessibility is on.
bool screenReaderRunning();

// A label of the notification role, drawn nowhere, that a window says its
// news by. Orca speaks such a label each time it is shown, by its name; it
// does not speak a changed name, nor an alert as it appears.
class Announcer final : public QLabel {
public:
    explicit Announcer(QWidget& window);
    // Says text now, cutting short whatever the screen reader was saying.
    void announce(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace numorika
