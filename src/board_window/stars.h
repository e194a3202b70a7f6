// The stars the board draws: the sparkle of a pair, the celebration of a
// win and the records a game beat.
#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

namespace numorika {

// A star of points points around centre, its tips radius away, filled with
// color and edged darker so that it shows on any background.
void paintStar(QPainter& painter, QPointF centre, qreal radius, const QColor& color, int points = 5);

}  // namespace numorika
