// The celebration of a win: confetti and stars fall over the table for a
// few seconds, worked out from the time since the win alone, so that any
// frame can be drawn without the ones before it.
#pragma once

#include "board_window/card_motion.h"

#include <QColor>
#include <QPointF>

#include <vector>

class QPainter;
class QRectF;
class QRegion;

namespace numorika {

constexpr MotionTime kCelebrationTime{3000};

struct Confetto {
    // Its middle, as shares of the area it falls over: above the top while
    // it waits, below the bottom once it has fallen.
    QPointF place;
    // How far it has turned, in degrees.
    double turn;
    // Its size, as a share of the area's height.
    double size;
    QColor color;
    bool star;
};

// Every piece at since after the win; none once the celebration is over.
std::vector<Confetto> confettiAt(MotionTime since);

void paintConfetti(QPainter& painter, const QRectF& area, const std::vector<Confetto>& confetti);
// What the confetti covers of area: the part of the window to draw again.
QRegion confettiRegion(const QRectF& area, const std::vector<Confetto>& confetti);

}  // namespace numorika
