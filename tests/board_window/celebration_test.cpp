// The confetti of a win: it falls from above the table, each piece on and
// down, and none is left once the celebration is over.
#include "board_window/celebration.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

using namespace std::chrono_literals;

TEST(Celebration, ConfettiFallsFromAboveAndIsGoneAtTheEnd)
{
    const std::vector<Confetto> first = confettiAt(0ms);
    ASSERT_FALSE(first.empty());
    for (const Confetto& confetto : first)
        EXPECT_LT(confetto.place.y(), 0) << "every piece starts above the table";
    std::vector<Confetto> before = first;
    for (MotionTime t = 100ms; t < kCelebrationTime; t += 100ms) {
        const std::vector<Confetto> now = confettiAt(t);
        ASSERT_EQ(now.size(), first.size()) << t.count();
        for (std::size_t piece = 0; piece < now.size(); ++piece)
            EXPECT_GE(now[piece].place.y(), before[piece].place.y()) << piece << " at " << t.count();
        before = now;
    }
    int onTheTable = 0;
    for (const Confetto& confetto : confettiAt(kCelebrationTime / 2))
        onTheTable += confetto.place.y() > 0 && confetto.place.y() < 1;
    EXPECT_GT(onTheTable, int(first.size()) / 2) << "halfway, most of it is seen falling";
    EXPECT_TRUE(confettiAt(kCelebrationTime).empty());
    EXPECT_TRUE(confettiAt(-1ms).empty());
}

}  // namespace
}  // namespace numorika
