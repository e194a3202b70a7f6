// Controls of the game's windows on Qt Widgets: push buttons, buttons
// painted in one flat colour, count options, labels and the card slots.
#pragma once

#include "text_layout/text_fitting.h"

#include <QColor>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QString>

#include <optional>

namespace numorika {

// A push button whose caption is centred and wraps onto further lines when
// it is wider than the button.
class CaptionButton : public QPushButton {
public:
    CaptionButton(const QString& caption, QWidget* parent, Overflow overflow = Overflow::Clip);
    // Where the caption goes: inside the button's border.
    QRect faceRect() const { return faceRect(size()); }
    // The same on a button of size.
    static QRect faceRect(QSize size);
    // The caption as the button sets it on its face.
    const TextBlock& captionBlock();
    // The box the caption is set in, and how it stands there.
    QRect captionBox() const;
    Placement captionPlacement() const;
    // Kept free of letters along every edge, when the caption keeps its
    // words whole: 6 % of the button's smaller side.
    virtual int captionMargin() const;
    // Letters drawn at pixels rather than the font's size, which the window
    // chooses so that the caption fits; or at the font's size again.
    void setCaptionPixels(std::optional<int> pixels);
    QFont captionFont() const;
    // Where a clipped caption's lines break; anywhere if needed unless set.
    void setCaptionWrap(Wrap wrap);
    // While the keyboard is in use, the button that has the focus shows a
    // thick frame, black outside and yellow inside, that stands out on a
    // button of any colour.
    void showKeyboardFocus(bool shown);
    bool keyboardFocusShown() const { return keyboardFocusShown_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    // The keyboard's frame, when the button shows it now.
    void paintKeyboardFrame(QPainter& painter);
    // The button without its caption: a push button of the window's style.
    virtual void paintButton(QPainter& painter);
    // Pressed, or checked for a count option.
    bool isSunk() const;
    // The caption's letters: the style's, greyed when disabled.
    virtual QColor captionColor() const;
    // What the face shows in box: the caption's letters.
    virtual void paintCaption(QPainter& painter, const QRect& box);

private:
    CachedTextBlock caption_;
    std::optional<int> captionPixels_;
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

// A card slot. Its letters are always bold, its words whole on their lines
// and its letters' ink centred, at least 6 % of the card's width from every
// edge. The letter size is the board's: its letters are drawn at the size
// the board finds fits every card of a game (setCaptionPixels).
class CardButton : public FlatButton {
public:
    CardButton(const QColor& backColor, QWidget* parent);
    // The letter size in points: the largest the letters are drawn.
    void setLetterSize(qreal points);
    int captionMargin() const override;
    // A picture shown in place of the caption, whole and as large as the
    // margins let it be; none when null.
    void setPicture(const QImage& picture);
    bool showsPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }

protected:
    void paintCaption(QPainter& painter, const QRect& box) override;

private:
    QImage picture_;
    // The picture at the size it was last drawn, made once for that size.
    QPixmap drawnPicture_;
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
    // Where lines break; anywhere if needed unless set. Set, the label asks
    // a layout for no more width than a word.
    void setWrap(Wrap wrap);
    // The text from the top, unless set around the middle.
    void setPlacement(Placement placement);
    // The text as it is drawn: its lines in the label's box.
    const TextBlock& textBlock();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QRect textBox() const;

    CachedTextBlock text_;
    Placement placement_ = Placement::Top;
    QColor textColor_ = Qt::black;
    std::optional<QColor> boxColor_;
};

}  // namespace numorika
