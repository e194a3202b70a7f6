// A card on the board window's table that moves as its CardMotion says: it
// turns over, shakes, sparkles and leaves, drawn from pictures of its still
// look taken as a movement starts, so that every face the card can show (its
// words, or anything else the face-drawing path draws) moves alike. Still,
// it is drawn as any card is. Its back has a design of the game's own, in
// the card's colour, that no face looks like.
#pragma once

#include "board_window/card_motion.h"
#include "widgets/controls.h"

#include <QPixmap>

namespace numorika {

class MovingCard final : public CardButton {
public:
    MovingCard(const QColor& backColor, QWidget* parent);

    // The card turns over from leaving, its look before, to its look now.
    void flip(const QPixmap& leaving, MotionTime now);
    // The card of a miss shakes; those of a pair sparkle and leave.
    void missed(MotionTime now);
    void paired(MotionTime now);
    void stop();
    // Drawn as it looks at now.
    void showAt(MotionTime now);
    bool isMoving(MotionTime now) const { return motion_.isMoving(now); }
    CardLook lookAt(MotionTime now) const { return motion_.lookAt(now); }
    // A picture of the card as it looks still, but for the keyboard's frame.
    QPixmap stillLook();
    // The card has left the table but the keyboard is still at its place:
    // only the keyboard's frame is drawn there, and the mouse goes through.
    void holdPlace(bool holding);
    bool holdsPlace() const { return holdingPlace_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void paintButton(QPainter& painter) override;

private:
    void paintBack(QPainter& painter);
    void paintSparkle(QPainter& painter, double progress);

    CardMotion motion_;
    MotionTime now_{0};
    QPixmap leaving_;
    QPixmap coming_;
    bool takingStillLook_ = false;
    bool holdingPlace_ = false;
};

}  // namespace numorika
