#include "board_window/stars.h"

#include <QPainter>
#include <QPolygonF>

#include <cmath>
#include <numbers>

namespace numorika {
namespace {

// The inner corners of a star lie this share of its tips' reach away.
constexpr qreal kInnerShare = 0.45;

}  // namespace

void paintStar(QPainter& painter, QPointF centre, qreal radius, const QColor& color, int points)
{
    QPolygonF outline;
    for (int corner = 0; corner < 2 * points; ++corner) {
        const qreal reach = corner % 2 == 0 ? radius : radius * kInnerShare;
        // The first tip points straight up.
        const qreal angle = std::numbers::pi * corner / points - std::numbers::pi / 2;
        outline << centre + QPointF(reach * std::cos(angle), reach * std::sin(angle));
    }
    paintEdgedShape(painter, outline, color, std::max<qreal>(1, radius / 12));
}

void paintEdgedShape(QPainter& painter, const QPolygonF& outline, const QColor& color, qreal edge)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(color.darker(160), edge));
    painter.setBrush(color);
    painter.drawPolygon(outline);
    painter.restore();
}

}  // namespace numorika
