// What a child who clicks a card before the deal sees: a note beneath the
// deal button pointing at it, and the button flashing a few times.
#pragma once

#include <QColor>
#include <QObject>
#include <QRect>
#include <QString>

class QFont;
class QTimer;
class QWidget;

namespace numorika {

class FlatButton;
class Label;
class ScaledLayout;

// Beneath the deal button, over the top of the first row of cards, where
// the note can point up at it.
constexpr QRect kDealHintPlace(16, 52, 265, 40);

class DealHint final : public QObject {
public:
    DealHint(QWidget& window, ScaledLayout& layout, FlatButton& dealButton);

    // Shows the note and flashes the button; again from the start when
    // shown already.
    void show();
    // Hides the note at once, the button in its own colour (at the deal).
    void hide();
    // The note as the screen reader and the game's voice say it.
    static QString spoken();

private:
    void step();

    FlatButton& dealButton_;
    const QColor dealColor_;
    Label* note_;
    QTimer* timer_;
    int steps_ = 0;
};

}  // namespace numorika
