#include "widgets/controls.h"

#include "widgets/colors.h"
#include "widgets/fonts.h"
#include "text_layout/card_picture_file.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include <algorithm>

namespace numorika {
namespace {

constexpr int kButtonBorder = 2;
const QColor kLabelBorderColor(64, 64, 64);
const QColor kLightEdge(255, 255, 255);
const QColor kDarkEdge(96, 96, 96);
// A button that takes no clicks is grey, whatever its colour.
const QColor kDisabledFace(208, 208, 208);
// The chosen one of a group of buttons wears a thick dark frame, plain to
// see from the back of a classroom.
const QColor kChosenFrame(0, 0, 0);
constexpr int kChosenFrameWidth = 4;

// Draws the border as four trapezoids, the way Qt's style sheets draw a
// solid border: where two edges of different colours meet, the corner is cut
// on the diagonal and smoothed. Bottom, right, left and top, in that order.
void drawEdges(QPainter& painter, const QRectF& box, const QColor& topLeft, const QColor& bottomRight)
{
    constexpr qreal w = kButtonBorder;
    // The inner corner of an edge moves in by the border's width where it
    // meets an edge of the other colour.
    const qreal cut = topLeft == bottomRight ? 0 : w;
    const qreal x1 = box.left();
    const qreal y1 = box.top();
    const qreal x2 = box.left() + box.width();
    const qreal y2 = box.top() + box.height();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(bottomRight);
    painter.drawConvexPolygon(QPolygonF{{x1 + cut, y2 - w}, {x1, y2}, {x2, y2}, {x2, y2 - w}});
    painter.drawConvexPolygon(QPolygonF{{x2 - w, y1 + cut}, {x2 - w, y2}, {x2, y2}, {x2, y1}});
    painter.setBrush(topLeft);
    painter.drawConvexPolygon(QPolygonF{{x1, y1}, {x1, y2}, {x1 + w, y2 - cut}, {x1 + w, y1}});
    painter.drawConvexPolygon(QPolygonF{{x1, y1}, {x1, y1 + w}, {x2 - cut, y1 + w}, {x2, y1}});
    painter.restore();
}

// The keyboard's frame on a card: each of its two colours a thirtieth of
// the card's height thick, and never thinner than this.
constexpr int kThinnestFocusBand = 3;
constexpr int kFocusBandsInHeight = 30;
const QColor kFocusOutside(0, 0, 0);
const QColor kFocusInside(255, 224, 0);

// Letters set whole stay this share of a button's size from its edges.
constexpr double kCaptionMarginShare = 0.06;

int shareOf(int pixels)
{
    return int(std::ceil(kCaptionMarginShare * pixels));
}

// A band of width pixels along the inside of box's edges.
void drawBand(QPainter& painter, const QRect& box, int width, const QColor& color)
{
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), color);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), color);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), color);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), color);
}

}  // namespace

CaptionButton::CaptionButton(const QString& caption, QWidget* parent, Overflow overflow)
    : QPushButton(caption, parent), caption_(Alignment::Centred, overflow)
{
}

QRect CaptionButton::faceRect(QSize size)
{
    return QRect(QPoint(), size).adjusted(kButtonBorder, kButtonBorder, -kButtonBorder, -kButtonBorder);
}

const TextBlock& CaptionButton::captionBlock()
{
    return caption_.get(text(), captionFont(), captionBox().size(), captionMargin());
}

void CaptionButton::setCaptionWrap(Wrap wrap)
{
    caption_.setWrap(wrap);
    update();
}

void CaptionButton::setCaptionPixels(std::optional<int> pixels)
{
    if (pixels == captionPixels_)
        return;
    captionPixels_ = pixels;
    update();
}

QFont CaptionButton::captionFont() const
{
    QFont letters = font();
    if (captionPixels_)
        letters.setPixelSize(*captionPixels_);
    return letters;
}

QRect CaptionButton::captionBox() const
{
    return caption_.overflow() == Overflow::WholeWords ? rect() : faceRect();
}

Placement CaptionButton::captionPlacement() const
{
    return caption_.overflow() == Overflow::WholeWords ? Placement::InkCentred : Placement::Middle;
}

int CaptionButton::captionMargin() const
{
    return caption_.overflow() == Overflow::WholeWords ? shareOf(std::min(width(), height())) : 0;
}

bool CaptionButton::isSunk() const
{
    return isDown() || isChecked();
}

void CaptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paintButton(painter);
    // A pressed button's caption sinks with it.
    const int sunk = isSunk() ? 1 : 0;
    const QRect box = captionBox().translated(sunk, sunk);
    paintCaption(painter, box);
    paintKeyboardFrame(painter);
}

void CaptionButton::paintCaption(QPainter& painter, const QRect& box)
{
    painter.setPen(captionColor());
    captionBlock().draw(painter, box, captionPlacement());
}

void CaptionButton::paintKeyboardFrame(QPainter& painter)
{
    if (!keyboardFocusShown_ || !hasFocus())
        return;
    const int band = std::max(kThinnestFocusBand, height() / kFocusBandsInHeight);
    drawBand(painter, rect(), band, kFocusOutside);
    drawBand(painter, rect().adjusted(band, band, -band, -band), band, kFocusInside);
}

void CaptionButton::showKeyboardFocus(bool shown)
{
    if (shown == keyboardFocusShown_)
        return;
    keyboardFocusShown_ = shown;
    if (hasFocus())
        update();
}

QColor CaptionButton::captionColor() const
{
    return palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText);
}

void CaptionButton::paintButton(QPainter& painter)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

FlatButton::FlatButton(const QString& caption, const QColor& backColor, QWidget* parent, Overflow overflow)
    : CaptionButton(caption, parent, overflow), backColor_(backColor)
{
}

// The mouse's place: a dotted frame inside the border.
void FlatButton::paintEvent(QPaintEvent* event)
{
    CaptionButton::paintEvent(event);
    if (!hasFocus() || keyboardFocusShown())
        return;
    QPainter painter(this);
    painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
    painter.drawRect(faceRect().adjusted(1, 1, -2, -2));
}

// Painted by hand rather than with a style sheet: a style sheet costs every
// button its parsing and polishing, which the title window would pay before
// it shows and the board for each of its twenty cards.
void FlatButton::paintButton(QPainter& painter)
{
    painter.fillRect(rect(), isEnabled() ? backColor_ : kDisabledFace);
    const bool sunk = isSunk();
    drawEdges(painter, rect(), sunk ? kDarkEdge : kLightEdge, sunk ? kLightEdge : kDarkEdge);
    if (isChecked())
        drawBand(painter, faceRect(), kChosenFrameWidth, kChosenFrame);
}

QColor FlatButton::captionColor() const
{
    return isEnabled() ? letterColorOn(backColor_) : CaptionButton::captionColor();
}

void FlatButton::setBackColor(const QColor& backColor)
{
    if (backColor == backColor_)
        return;
    backColor_ = backColor;
    update();
}

CardButton::CardButton(const QColor& backColor, QWidget* parent)
    : FlatButton(QString(), backColor, parent, Overflow::WholeWords)
{
    setFont(cardFaceFont());
}

void CardButton::setLetterSize(qreal points)
{
    if (font().pointSizeF() != points)
        setFont(cardFaceFont(points));
}

int CardButton::captionMargin() const
{
    return shareOf(width());
}

void CardButton::setPicture(const QImage& picture)
{
    if (picture.cacheKey() == picture_.cacheKey())
        return;
    picture_ = picture;
    drawnPicture_ = QPixmap();
    update();
}

void CardButton::paintCaption(QPainter& painter, const QRect& box)
{
    if (picture_.isNull()) {
        CaptionButton::paintCaption(painter, box);
        return;
    }
    const QRect place = pictureRect(picture_.size(), box, captionMargin());
    if (drawnPicture_.size() != place.size())
        drawnPicture_ = QPixmap::fromImage(
            picture_.scaled(place.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    painter.drawPixmap(place.topLeft(), drawnPicture_);
}

KeyboardUse::KeyboardUse(QWidget& window) : QObject(&window), window_(window)
{
    for (QWidget* control : window.findChildren<QWidget*>())
        control->installEventFilter(this);
}

bool KeyboardUse::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        setInUse(true);
    else if (event->type() == QEvent::MouseButtonPress)
        setInUse(false);
    return QObject::eventFilter(watched, event);
}

void KeyboardUse::setInUse(bool inUse)
{
    if (inUse == inUse_)
        return;
    inUse_ = inUse;
    for (CaptionButton* button : window_.findChildren<CaptionButton*>())
        button->showKeyboardFocus(inUse);
}

Label::Label(const QString& text, Alignment alignment, QWidget* parent)
    : QLabel(text, parent), text_(alignment)
{
    setTextFormat(Qt::PlainText);
}

void Label::setBoxed(const QColor& backColor)
{
    boxColor_ = backColor;
    update();
}

void Label::setTextColor(const QColor& textColor)
{
    textColor_ = textColor;
    update();
}

void Label::setWrap(Wrap wrap)
{
    text_.setWrap(wrap);
    // A layout may then make the label narrower than its text: the text
    // takes more lines, and a long one no longer widens the window.
    setWordWrap(true);
    update();
}

void Label::setPlacement(Placement placement)
{
    placement_ = placement;
    update();
}

// Inside the border, when the label has one.
QRect Label::textBox() const
{
    return boxColor_ ? rect().adjusted(1, 1, -1, -1) : rect();
}

const TextBlock& Label::textBlock()
{
    return text_.get(text(), font(), textBox().size());
}

void Label::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (boxColor_) {
        painter.fillRect(rect(), *boxColor_);
        painter.setPen(kLabelBorderColor);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    painter.setPen(textColor_);
    textBlock().draw(painter, textBox(), placement_);
}

void Label::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

}  // namespace numorika
