/*
 * Computes confetti for a win from the time alone and draws it over a given area. confettiAt gives
 * every piece's place, turn, size, colour and whether it is a star at a moment since the
 * celebration began. paintConfetti draws those pieces, and confettiRegion gives the part of the
 * area they cover. Places are shares of the area's width and height, and sizes are shares of its
 * height, so the same pieces fit an area of any size.
 */
#include "board_window/celebration.h"

#include "board_window/stars.h"

#include <QPainter>
#include <QRectF>
#include <QRegion>

#include <array>
#include <cmath>

namespace numorika {
namespace {

constexpr int kPieces = 72;
// Every fifth piece is a star.
constexpr int kStarEvery = 5;
const std::array kConfettiColors{QColor(255, 80, 80), QColor(255, 200, 0), QColor(80, 200, 80),
                                 QColor(60, 160, 255), QColor(200, 100, 255), QColor(255, 140, 200)};

// The fractional part: each piece takes its own start, place and speed from
// its number, the same at every frame.
double share(double value) { return value - std::floor(value); }

// Worked example: piece 0 has no wait, sits at across 0 and falls at 0.45 of the height a second,
// so at one second its middle is 0.4 down the area, give or take its sway; being a multiple of
// five, it is a star.
Confetto piece(int number, double seconds)
{
    const double across = share(number * 0.618034);
    const double wait = share(number * 0.414214) * 0.8;
    const double speed = 0.45 + 0.35 * share(number * 0.732051);
    // Until its wait is over, a piece stays at -0.05, just above the area's top edge.
    const double fallen = std::max(0.0, seconds - wait);
    const double sway = 0.03 * std::sin(3 * seconds + number);
    return {QPointF(across + sway, -0.05 + speed * fallen), 360 * share(number * 0.1732) + 240 * fallen,
            number % kStarEvery == 0 ? 0.035 : 0.02, kConfettiColors[std::size_t(number) % kConfettiColors.size()],
            number % kStarEvery == 0};
}

QPointF middleIn(const QRectF& area, const Confetto& confetto)
{
    return {area.left() + confetto.place.x() * area.width(), area.top() + confetto.place.y() * area.height()};
}

}  // namespace

std::vector<Confetto> confettiAt(MotionTime since)
{
    // Before the start or once kCelebrationTime has passed, there are no pieces.
    if (since < MotionTime(0) || since >= kCelebrationTime)
        return {};
    std::vector<Confetto> confetti;
    confetti.reserve(kPieces);
    for (int number = 0; number < kPieces; ++number)
        confetti.push_back(piece(number, double(since.count()) / 1000));
    return confetti;
}

void paintConfetti(QPainter& painter, const QRectF& area, const std::vector<Confetto>& confetti)
{
    painter.save();
    // Pieces that have fallen past the area or sway beyond its sides are cut off at its edges.
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    for (const Confetto& confetto : confetti) {
        const QPointF middle = middleIn(area, confetto);
        const qreal size = confetto.size * area.height();
        if (confetto.star) {
            paintStar(painter, middle, size, confetto.color);
            continue;
        }
        painter.save();
        painter.translate(middle);
        painter.rotate(confetto.turn);
        painter.setBrush(confetto.color);
        painter.drawRect(QRectF(-size, -size / 2, 2 * size, size));
        painter.restore();
    }
    painter.restore();
}

QRegion confettiRegion(const QRectF& area, const std::vector<Confetto>& confetti)
{
    QRegion covered;
    for (const Confetto& confetto : confetti) {
        // Turned any way, a piece lies within a circle of its longest reach.
        const qreal reach = confetto.size * area.height() * 1.2 + 2;
        const QPointF middle = middleIn(area, confetto);
        covered += QRectF(middle - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach)).toAlignedRect();
    }
    // Only the area itself is ever drawn in, so the region stops at its edges.
    return covered.intersected(area.toAlignedRect());
}

}  // namespace numorika
