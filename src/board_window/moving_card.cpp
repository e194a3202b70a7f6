#include "board_window/moving_card.h"

#include "board_window/stars.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>

namespace numorika {
namespace {

// The back: a frame inside the card's edges, a lattice across the middle
// and a star at its heart, all in shades of the card's colour.
constexpr qreal kBackFrameShare = 0.08;
constexpr qreal kLatticePitchShare = 0.18;
constexpr qreal kBackStarShare = 0.22;

QColor lighterShade(const QColor& color) { return color.lightness() > 200 ? color.darker(115) : color.lighter(150); }
QColor darkerShade(const QColor& color) { return color.lightness() < 90 ? color.lighter(125) : color.darker(135); }

// Where a pair's sparkles shine on the card, as shares of its size, and
// when each is at its brightest within the sparkle.
struct Sparkle {
    QPointF place;
    double brightest;
};
constexpr std::array kSparkles{Sparkle{{0.2, 0.22}, 0.3}, Sparkle{{0.78, 0.3}, 0.5}, Sparkle{{0.5, 0.55}, 0.4},
                               Sparkle{{0.25, 0.8}, 0.6}, Sparkle{{0.8, 0.78}, 0.35}};
const QColor kSparkleColor(255, 236, 110);

}  // namespace

MovingCard::MovingCard(const QColor& backColor, QWidget* parent) : CardButton(backColor, parent) {}

// Without the keyboard's frame, which a moving card draws still around it,
// where the keyboard is now.
QPixmap MovingCard::stillLook()
{
    const bool keyboardFrame = keyboardFocusShown();
    showKeyboardFocus(false);
    takingStillLook_ = true;
    QPixmap look = grab();
    takingStillLook_ = false;
    showKeyboardFocus(keyboardFrame);
    return look;
}

void MovingCard::flip(const QPixmap& leaving, MotionTime now)
{
    leaving_ = leaving;
    coming_ = stillLook();
    motion_.flip(now);
    now_ = now;
    update();
}

void MovingCard::missed(MotionTime now)
{
    coming_ = stillLook();
    motion_.missed(now);
}

void MovingCard::paired(MotionTime now)
{
    coming_ = stillLook();
    motion_.paired(now);
}

void MovingCard::stop()
{
    motion_.stop();
    leaving_ = coming_ = QPixmap();
    update();
}

// Drawn again only when it looks otherwise than at the last frame.
void MovingCard::showAt(MotionTime now)
{
    const bool changed = motion_.lookAt(now) != motion_.lookAt(now_);
    now_ = now;
    if (changed)
        update();
}

void MovingCard::holdPlace(bool holding)
{
    if (holding == holdingPlace_)
        return;
    holdingPlace_ = holding;
    setAttribute(Qt::WA_TransparentForMouseEvents, holding);
    update();
}

void MovingCard::paintEvent(QPaintEvent* event)
{
    if (holdingPlace_) {
        QPainter painter(this);
        paintKeyboardFrame(painter);
        return;
    }
    const CardLook look = motion_.lookAt(now_);
    if (takingStillLook_ || look.isStill()) {
        CardButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.save();
    painter.setOpacity(look.opacity);
    const QPointF middle = QRectF(rect()).center();
    painter.translate(middle.x() + look.shift * width(), middle.y());
    painter.scale(look.width * look.scale, look.scale);
    painter.translate(-middle);
    painter.drawPixmap(rect(), look.leavingSideShown ? leaving_ : coming_);
    painter.restore();
    if (look.sparkle)
        paintSparkle(painter, *look.sparkle);
    paintKeyboardFrame(painter);
}

// Each sparkle grows to its brightest and fades again, in turn.
void MovingCard::paintSparkle(QPainter& painter, double progress)
{
    const qreal largest = std::min(width(), height()) * 0.22;
    for (const Sparkle& sparkle : kSparkles) {
        const double fromBrightest = std::abs(progress - sparkle.brightest);
        const qreal size = largest * std::max(0.0, 1 - 2.5 * fromBrightest);
        if (size <= 0)
            continue;
        const QPointF centre(sparkle.place.x() * width(), sparkle.place.y() * height());
        paintStar(painter, centre, size, kSparkleColor, 4);
    }
}

void MovingCard::paintButton(QPainter& painter)
{
    CardButton::paintButton(painter);
    if (text().isEmpty())
        paintBack(painter);
}

void MovingCard::paintBack(QPainter& painter)
{
    const QColor color = backColor();
    const qreal frame = std::min(width(), height()) * kBackFrameShare;
    const QRectF inside = QRectF(rect()).adjusted(frame, frame, -frame, -frame);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(lighterShade(color), frame / 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(inside, frame, frame);
    // A lattice of lines both ways across, clipped to the frame.
    QPainterPath clip;
    clip.addRoundedRect(inside.adjusted(frame / 2, frame / 2, -frame / 2, -frame / 2), frame / 2, frame / 2);
    painter.setClipPath(clip);
    painter.setPen(QPen(darkerShade(color), std::max<qreal>(1, frame / 4)));
    const qreal pitch = std::max<qreal>(4, std::min(width(), height()) * kLatticePitchShare);
    for (qreal x = inside.left() - inside.height(); x < inside.right(); x += pitch) {
        painter.drawLine(QPointF(x, inside.top()), QPointF(x + inside.height(), inside.bottom()));
        painter.drawLine(QPointF(x, inside.bottom()), QPointF(x + inside.height(), inside.top()));
    }
    painter.restore();
    paintStar(painter, inside.center(), std::min(width(), height()) * kBackStarShare, lighterShade(color));
}

}  // namespace numorika
