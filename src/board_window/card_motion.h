// How a card on the table moves, worked out from the time alone: it turns
// over (a flip: it narrows to an edge showing the side it leaves and widens
// showing the side it comes to), a card of a miss shakes, the cards of a
// pair sparkle and leave the table. Each movement is put on the card's
// timeline when the game learns what happened; the window asks the look at
// each frame, and needs no frames once nothing moves.
//
// The movements fit within the pauses the game already has: a miss shakes
// before its 0.8 s pause ends and the cards turn back, a pair sparkles and
// has gone by the end of its 0.4 s pause.
#pragma once

#include <chrono>
#include <optional>
#include <vector>

namespace numorika {

using MotionTime = std::chrono::milliseconds;

constexpr MotionTime kFlipTime{180};
// A miss: the two faces are seen still first, then shake before they turn.
constexpr MotionTime kShakeStart{400};
constexpr MotionTime kShakeTime{300};
// A pair: it sparkles once its second face is up, and fades and shrinks
// away until the pause ends.
constexpr MotionTime kSparkleStart = kFlipTime;
constexpr MotionTime kSparkleTime{220};
constexpr MotionTime kLeaveStart{240};
constexpr MotionTime kLeaveTime{160};

// The card as it is drawn at one moment. Still, it is drawn as always.
struct CardLook {
    // The share of its width the card is drawn at while it turns, about its
    // middle.
    double width = 1;
    // While turning, the side it is leaving shows (the first half).
    bool leavingSideShown = false;
    // Sideways, as a share of its width.
    double shift = 0;
    // From 0 to 1 while it sparkles.
    std::optional<double> sparkle;
    // Its size and how much of it shows as it leaves the table.
    double scale = 1;
    double opacity = 1;

    bool operator==(const CardLook&) const = default;
    bool isStill() const { return *this == CardLook(); }
};

class CardMotion {
public:
    // The card turns over from now; whatever it was doing ends.
    void flip(MotionTime now);
    // The card of a miss or of a pair whose second card turned at now.
    void missed(MotionTime now);
    void paired(MotionTime now);
    // Still from now on.
    void stop();

    CardLook lookAt(MotionTime now) const;
    // Whether it moves at now or will later: frames are wanted.
    bool isMoving(MotionTime now) const;

private:
    enum class Kind { Flip, Shake, Sparkle, Leave };
    struct Movement {
        Kind kind;
        MotionTime start;
        MotionTime length;
        // Whether its last look stays once it is over: a card that has left
        // the table stays gone until the game takes it away.
        bool keepsEnd = false;
    };
    void add(Kind kind, MotionTime start, MotionTime length, bool keepsEnd = false);
    static void apply(const Movement& movement, double progress, CardLook& look);

    std::vector<Movement> movements_;
};

}  // namespace numorika
