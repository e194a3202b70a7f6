// The stars the board draws (the sparkle of a pair, the celebration of a
// win and the records a game beat) and other shapes edged as they are.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPolygonF;

namespace numorika {

// A star of points points around centre, its tips radius away, filled with
// color and edged darker so that it shows on any background.
// A shape filled with color and edged darker, edge pixels wide.
void paintEdgedShape(QPainter& painter, const QPolygonF& outline, const QColor& color, qreal edge);

void paintStar(QPainter& painter, QPointF centre, qreal radius, const QColor& color, int points = 5);

}  // namespace numorika
