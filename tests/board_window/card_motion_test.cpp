// How a card moves, worked out from the time alone: the flip, the shake of a
// miss, the sparkle and leaving of a pair, each within the pause the game
// has for it, and still again afterwards.
#include "board/board.h"
#include "board_window/card_motion.h"

#include <gtest/gtest.h>

#include <cmath>

namespace numorika {
namespace {

using namespace std::chrono_literals;

constexpr MotionTime kStart{1000};

// The card, drawn at look, stays within its own place at every moment.
bool staysInItsPlace(const CardLook& look)
{
    return look.width * look.scale / 2 + std::abs(look.shift) <= 0.5 + 1e-9 && look.scale <= 1;
}

TEST(CardMotion, StillUntilSomethingHappens)
{
    CardMotion motion;
    EXPECT_TRUE(motion.lookAt(kStart).isStill());
    EXPECT_FALSE(motion.isMoving(kStart));
}

TEST(CardMotion, AFlipNarrowsShowingTheSideItLeavesThenWidensShowingTheOther)
{
    CardMotion motion;
    motion.flip(kStart);
    struct Moment {
        MotionTime after;
        double width;
        bool leavingSideShown;
    };
    for (const Moment& moment : {Moment{0ms, 1, true}, Moment{kFlipTime / 4, std::sqrt(0.5), true},
                                 Moment{kFlipTime / 2 - 1ms, 0.017, true}, Moment{kFlipTime / 2, 0, false},
                                 Moment{kFlipTime * 3 / 4, std::sqrt(0.5), false}}) {
        const CardLook look = motion.lookAt(kStart + moment.after);
        EXPECT_NEAR(look.width, moment.width, 0.01) << moment.after.count();
        EXPECT_EQ(look.leavingSideShown, moment.leavingSideShown) << moment.after.count();
        EXPECT_TRUE(motion.isMoving(kStart + moment.after));
    }
    EXPECT_TRUE(motion.lookAt(kStart + kFlipTime).isStill());
    EXPECT_FALSE(motion.isMoving(kStart + kFlipTime));
    EXPECT_TRUE(motion.lookAt(kStart - 1ms).isStill()) << "nothing before it starts";
}

// A miss: the two faces show still, then shake, and are still again before
// the game turns them back.
TEST(CardMotion, AMissShakesWithinItsPause)
{
    static_assert(kShakeStart > kFlipTime && kShakeStart + kShakeTime <= kMismatchPause);
    CardMotion motion;
    motion.flip(kStart);
    motion.missed(kStart);
    bool shook = false;
    for (MotionTime t = kStart; t < kStart + kMismatchPause; t += 1ms) {
        const CardLook look = motion.lookAt(t);
        const bool shaking = t >= kStart + kShakeStart && t < kStart + kShakeStart + kShakeTime;
        if (!shaking) {
            EXPECT_EQ(look.shift, 0) << t.count();
        }
        shook = shook || look.shift != 0;
        EXPECT_TRUE(staysInItsPlace(look)) << t.count();
        EXPECT_FALSE(look.sparkle) << t.count();
    }
    EXPECT_TRUE(shook);
    EXPECT_TRUE(motion.lookAt(kStart + kMismatchPause).isStill());
    EXPECT_FALSE(motion.isMoving(kStart + kMismatchPause));
}

// A pair: once its second face is up, it sparkles and fades and shrinks
// away; gone by the end of the pause, it stays gone until the game takes
// it off the table.
TEST(CardMotion, APairSparklesAndLeavesWithinItsPause)
{
    static_assert(kSparkleStart + kSparkleTime <= kMatchPause && kLeaveStart + kLeaveTime <= kMatchPause);
    CardMotion motion;
    motion.flip(kStart);
    motion.paired(kStart);
    EXPECT_FALSE(motion.lookAt(kStart + kSparkleStart - 1ms).sparkle);
    EXPECT_EQ(motion.lookAt(kStart + kSparkleStart + kSparkleTime / 2).sparkle, 0.5);
    double opacity = 1;
    for (MotionTime t = kStart + kLeaveStart; t < kStart + kLeaveStart + kLeaveTime; t += 10ms) {
        const CardLook look = motion.lookAt(t);
        EXPECT_LE(look.opacity, opacity) << t.count();
        EXPECT_TRUE(staysInItsPlace(look)) << t.count();
        opacity = look.opacity;
    }
    for (const MotionTime after : {kMatchPause, kMatchPause + 1s}) {
        const CardLook gone = motion.lookAt(kStart + after);
        EXPECT_EQ(gone.opacity, 0) << after.count();
        EXPECT_FALSE(gone.sparkle) << after.count();
    }
    EXPECT_FALSE(motion.isMoving(kStart + kMatchPause)) << "no frames are wanted for a card gone";
}

TEST(CardMotion, AFlipOrAStopEndsWhatTheCardWasDoing)
{
    CardMotion flipped;
    flipped.paired(kStart);
    flipped.flip(kStart + 10ms);
    EXPECT_TRUE(flipped.lookAt(kStart + kMatchPause).isStill());

    CardMotion stopped;
    stopped.flip(kStart);
    stopped.missed(kStart);
    stopped.stop();
    EXPECT_FALSE(stopped.isMoving(kStart));
    EXPECT_TRUE(stopped.lookAt(kStart + kShakeStart + kShakeTime / 4).isStill());
}

}  // namespace
}  // namespace numorika
