// Controls of the game's windows on Qt Widgets: push buttons, buttons
// painted in one flat colour, count options, labels and the card slots.
#pragma once

#include "platform/qt_text.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <optional>

namespace numorika {

// Colours are kept as 0x00BBGGRR.
QColor toQColor(std::uint32_t bgr);
std::uint32_t toBgr(const QColor& color);

// A push button whose caption is centred and wraps onto further lines when
// it is wider than the button.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent);
    // Where the caption goes: inside the button's border.
    QRect faceRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    // The button without its caption: a push button of the window's style.
    virtual void paintButton(QPainter& painter);
    // Pressed, or checked for a count option.
    bool isSunk() const;

private:
    CachedTextBlock caption_;
};

// A push button painted in its back colour, flat, with a raised border that
// sinks while it is pressed. Checkable ones stay sunk while checked, which
// is how the count options look. Focus shows as a dotted frame.
class FlatButton : public CaptionButton {
public:
    FlatButton(const QString& caption, std::uint32_t backColor, QWidget* parent);
    void setBackColor(std::uint32_t backColor);
    std::uint32_t backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintButton(QPainter& painter) override;

private:
    std::uint32_t backColor_;
};

// A card slot. Its letters are always bold.
class CardButton : public FlatButton {
public:
    CardButton(std::uint32_t backColor, QWidget* parent);
    // The letter size in points.
    void setLetterSize(int points);
};

// A label: text from the top, wrapped within its width, black on a
// transparent background unless told otherwise. It takes the clicks made on
// it, so they never reach the window behind.
class Label : public QLabel {
public:
    Label(const QString& text, Alignment alignment, QWidget* parent);
    // A single-line border around a background of backColor.
    void setBoxed(std::uint32_t backColor);
    void setTextColor(std::uint32_t textColor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CachedTextBlock text_;
    std::uint32_t textColor_ = 0;
    std::optional<std::uint32_t> boxColor_;
};

}  // namespace numorika
