// Controls of the game's windows on Qt Widgets: push buttons, buttons
// painted in one flat colour, count options, labels and the card slots.
#pragma once

#include "qt/text.h"

#include <QColor>
#include <QLabel>
#include <QPushButton>
#include <QString>

#include <cstdint>
#include <optional>

namespace numorika {

// The card colour setting is kept as 0x00BBGGRR.
QColor toQColor(std::uint32_t bgr);
std::uint32_t toBgr(const QColor& color);

// How far apart two colours stand, from 1 to 21: WCAG 2's contrast ratio,
// from the colours' relative luminance.
double contrastRatio(const QColor& a, const QColor& b);
// Black or white, whichever has the higher contrast ratio with back. One of
// the two stands at least sqrt(21), about 4.58 : 1, from any colour: past
// the 4.5 : 1 WCAG asks of text.
QColor letterColorOn(const QColor& back);

// A push button whose caption is centred and wraps onto further lines when
// it is wider than the button.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent, Overflow overflow = Overflow::Clip);
    // Where the caption goes: inside the button's border.
    QRect faceRect() const;
    // The caption as the button sets it on its face.
    const TextBlock& captionBlock();
    // While the keyboard is in use, the button that has the focus shows a
    // thick frame, black outside and yellow inside, that stands out on a
    // button of any colour.
    void showKeyboardFocus(bool shown);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool keyboardFocusShown() const { return keyboardFocusShown_; }
    // The button without its caption: a push button of the window's style.
    virtual void paintButton(QPainter& painter);
    // Pressed, or checked for a count option.
    bool isSunk() const;
    // The caption's letters: the style's, greyed when disabled.
    virtual QColor captionColor() const;

private:
    CachedTextBlock caption_;
    bool keyboardFocusShown_ = false;
};

// A push button painted in its back colour, flat, with a raised border that
// sinks while it is pressed. Checkable ones stay sunk while checked, which
// is how the count options look. Focus given by the mouse shows as a dotted
// frame. Its letters
// are black or white, whichever stands out on the back colour.
class FlatButton : public CaptionButton {
public:
    FlatButton(const QString& caption, const QColor& backColor, QWidget* parent, Overflow overflow = Overflow::Clip);
    void setBackColor(const QColor& backColor);
    QColor backColor() const { return backColor_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintButton(QPainter& painter) override;
    QColor captionColor() const override;

private:
    QColor backColor_;
};

// A card slot. Its letters are always bold, and set smaller where they
// would not fit the card at the letter size.
class CardButton : public FlatButton {
public:
    CardButton(const QColor& backColor, QWidget* parent);
    // The letter size in points: the largest the letters are set.
    void setLetterSize(qreal points);
};

// Tells whether the keyboard is in use on a window, since its last key or
// click, and has the window's buttons show the keyboard's frame while it is.
class KeyboardUse : public QObject {
public:
    // Watches the keys and clicks of the controls window has by now; made
    // after the window's own event filters, it sees every key first.
    explicit KeyboardUse(QWidget& window);
    bool inUse() const { return inUse_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setInUse(bool inUse);

    QWidget& window_;
    bool inUse_ = false;
};

// A label: text from the top, wrapped within its width, black on a
// transparent background unless told otherwise. It takes the clicks made on
// it, so they never reach the window behind.
class Label : public QLabel {
public:
    Label(const QString& text, Alignment alignment, QWidget* parent);
    // A single-line border around a background of backColor.
    void setBoxed(const QColor& backColor);
    void setTextColor(const QColor& textColor);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    CachedTextBlock text_;
    QColor textColor_ = Qt::black;
    std::optional<QColor> boxColor_;
};

}  // namespace numorika
