// Says a short text to a screen reader's user when something happens that
// no focus change tells: a card turned, a pair found, the win, a set read.
#pragma once

#include <QObject>
#include <QString>

#include <array>

class QLabel;
class QWidget;

namespace numorika {

// Whether a screen reader may be listening: Qt's accessibility is on.
bool screenReaderRunning();

// Says a window's news by labels of the notification role, drawn nowhere.
// Orca speaks such a label each time it is shown, by the name it has when
// Orca comes to it; it does not speak a changed name, nor an alert as it
// appears. Orca, when it is behind, also skips a label's showing when a
// later one of the same label is waiting: news of one label would then lose
// the first of two said in a moment (a pair found, and the win 0.4 s later).
// So each news is shown by the next of a few labels, in turn.
// Orca says the role's name, 「通知」, before a notification's text, which
// espeak-ng reads as two English words each time, unless the notification
// sits in a status bar: the labels sit in one, drawn nowhere either.
class Announcer final : public QObject {
public:
    explicit Announcer(QWidget& window);
    // Says text now, cutting short whatever the screen reader was saying.
    void announce(const QString& text);

private:
    // A key brings at most two news (the turn's, and the one after the
    // cards have been looked at); a few labels more keep each whole while
    // the screen reader is behind by a key or two.
    static constexpr int kLabels = 4;
    std::array<QLabel*, kLabels> labels_{};
    int next_ = 0;
};

}  // namespace numorika
