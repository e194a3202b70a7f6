#include "board_window/card_motion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace numorika {
namespace {

// How far a shaking card goes either way, as a share of its width, and how
// many times it goes to and fro.
constexpr double kShakeReach = 0.06;
constexpr int kShakeSwings = 3;
// The smallest a leaving card gets before it is gone.
constexpr double kLeaveSmallest = 0.3;

}  // namespace

void CardMotion::flip(MotionTime now)
{
    movements_.clear();
    add(Kind::Flip, now, kFlipTime);
}

void CardMotion::missed(MotionTime now)
{
    add(Kind::Shake, now + kShakeStart, kShakeTime);
}

void CardMotion::paired(MotionTime now)
{
    add(Kind::Sparkle, now + kSparkleStart, kSparkleTime);
    add(Kind::Leave, now + kLeaveStart, kLeaveTime, true);
}

void CardMotion::stop()
{
    movements_.clear();
}

void CardMotion::add(Kind kind, MotionTime start, MotionTime length, bool keepsEnd)
{
    movements_.push_back({kind, start, length, keepsEnd});
}

CardLook CardMotion::lookAt(MotionTime now) const
{
    CardLook look;
    for (const Movement& movement : movements_) {
        if (now < movement.start)
            continue;
        const double progress = double((now - movement.start).count()) / double(movement.length.count());
        if (progress < 1)
            apply(movement, progress, look);
        else if (movement.keepsEnd)
            apply(movement, 1, look);
    }
    return look;
}

void CardMotion::apply(const Movement& movement, double progress, CardLook& look)
{
    switch (movement.kind) {
    case Kind::Flip:
        look.width = std::abs(std::cos(std::numbers::pi * progress));
        look.leavingSideShown = progress < 0.5;
        break;
    case Kind::Shake:
    {
        // It shrinks a little as it shakes, the more the farther it goes, so
        // that it never leaves its own place.
        const double reach = kShakeReach * std::sin(std::numbers::pi * progress);
        look.shift = reach * std::sin(2 * std::numbers::pi * kShakeSwings * progress);
        look.scale = 1 - 2 * reach;
        break;
    }
    case Kind::Sparkle:
        look.sparkle = progress;
        break;
    case Kind::Leave:
        look.scale = 1 - (1 - kLeaveSmallest) * progress;
        look.opacity = 1 - progress;
        break;
    }
}

bool CardMotion::isMoving(MotionTime now) const
{
    return std::any_of(movements_.begin(), movements_.end(),
                       [now](const Movement& movement) { return now < movement.start + movement.length; });
}

}  // namespace numorika
