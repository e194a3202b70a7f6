/*
 * Paints the game's controls on Qt Widgets, with colours handled as 0x00BBGGRR numbers converted
 * by toQColor. CaptionButton lets the style draw the button with its text cleared, then sets the
 * caption itself with TextBlock inside faceRect. FlatButton takes its raised look from a style
 * sheet built from its back colour, and draws a dotted focus frame over the caption. CardButton is
 * a FlatButton with bold PGothic letters. Label paints its own optional box and text, and accepts
 * mouse presses and releases.
 */
#include "platform/qt_controls.h"

#include "platform/qt_fonts.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace numorika {
namespace {

constexpr int kButtonBorder = 2;
constexpr int kCardPoints = 48;
const QColor kLabelBorderColor(64, 64, 64);
const QColor kLightEdge(255, 255, 255);
const QColor kDarkEdge(96, 96, 96);

// Light on the top and left, dark on the bottom and right: raised. Pressed
// (or checked, for a count option) the two swap and the button sinks.
QString flatButtonStyle(std::uint32_t backColor)
{
    // Border colours run top, right, bottom, left, so "%3 %4 %4 %3" is light at the top and left
    // and dark at the bottom and right. The pressed and checked rule swaps them.
    return QStringLiteral(
               "QPushButton { background-color: %1; padding: 0px; border: %2px solid;"
               " border-color: %3 %4 %4 %3; }"
               "QPushButton:pressed, QPushButton:checked { border-color: %4 %3 %3 %4; }")
        .arg(toQColor(backColor).name(QColor::HexRgb))
        .arg(kButtonBorder)
        .arg(kLightEdge.name(QColor::HexRgb), kDarkEdge.name(QColor::HexRgb));
}

}  // namespace

QColor toQColor(std::uint32_t bgr)
{
    // The low byte is red: 0x0000FF80 gives red 0x80, green 0xFF and blue 0. toBgr packs the three
    // back the same way.
    return QColor(int(bgr & 0xFF), int(bgr >> 8 & 0xFF), int(bgr >> 16 & 0xFF));
}

std::uint32_t toBgr(const QColor& color)
{
    return std::uint32_t(color.red()) | std::uint32_t(color.green()) << 8 | std::uint32_t(color.blue()) << 16;
}

CaptionButton::CaptionButton(const QString& caption, QWidget* parent)
    : QPushButton(caption, parent)
{
}

QRect CaptionButton::faceRect() const
{
    // Shrinking by the border width keeps the caption off the border the style sheet draws.
    return rect().adjusted(kButtonBorder, kButtonBorder, -kButtonBorder, -kButtonBorder);
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The text is cleared so the style draws only the button, and the caption is not painted
    // twice.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    // A pressed button's caption sinks with it.
    const int sunk = isDown() || isChecked() ? 1 : 0;
    // A sunk button's caption moves one pixel right and down.
    const QRect face = faceRect().translated(sunk, sunk);
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    TextBlock(text(), font(), face.width(), Alignment::Centred).draw(painter, face, Placement::Middle);
}

FlatButton::FlatButton(const QString& caption, std::uint32_t backColor, QWidget* parent)
    : CaptionButton(caption, parent)
{
    setBackColor(backColor);
}

// The keyboard's place: a dotted frame inside the border.
void FlatButton::paintEvent(QPaintEvent* event)
{
    CaptionButton::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    // drawRect with a one-pixel pen covers one pixel past the width and height, so the right and
    // bottom are pulled in by 2 to keep the frame inside the face.
    painter.drawRect(faceRect().adjusted(1, 1, -2, -2));
}

void FlatButton::setBackColor(std::uint32_t backColor)
{
    // An unchanged colour skips setStyleSheet, which restyles the widget. The empty-sheet test
    // makes sure the first call, from the constructor, always sets a sheet.
    if (backColor == backColor_ && !styleSheet().isEmpty())
        return;
    backColor_ = backColor;
    setStyleSheet(flatButtonStyle(backColor));
}

CardButton::CardButton(std::uint32_t backColor, QWidget* parent)
    : FlatButton(QString(), backColor, parent)
{
    setFont(gameFont(kPGothic, kCardPoints, true));
}

void CardButton::setLetterSize(int points)
{
    // The font is replaced only when the size changes.
    if (font().pointSize() != points)
        setFont(gameFont(kPGothic, points, true));
}

Label::Label(const QString& text, Alignment alignment, QWidget* parent)
    : QLabel(text, parent), alignment_(alignment)
{
    // Plain text, so words from a card set that look like markup are shown as written.
    setTextFormat(Qt::PlainText);
}

void Label::setBoxed(std::uint32_t backColor)
{
    boxColor_ = backColor;
    update();
}

void Label::setTextColor(std::uint32_t textColor)
{
    textColor_ = textColor;
    update();
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QRect box = rect();
    // A boxed label is filled, framed by a border drawn one pixel in from the right and bottom,
    // then its text is set one pixel inside that border.
    if (boxColor_) {
        painter.fillRect(box, toQColor(*boxColor_));
        painter.setPen(kLabelBorderColor);
        painter.drawRect(box.adjusted(0, 0, -1, -1));
        box.adjust(1, 1, -1, -1);
    }
    painter.setPen(toQColor(textColor_));
    TextBlock(text(), font(), box.width(), alignment_).draw(painter, box, Placement::Top);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    // Accepting the event keeps it from passing to the parent widget.
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace numorika
