// The search for the largest letters that fit: the right size wherever the
// answer and the guess lie, and few sizes tried, none twice, since each one
// costs a font engine.
#include "text_layout/largest_fitting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace numorika {
namespace {

// Fits up to answer; remembers every size it was asked about.
struct Sizes {
    int answer;
    std::set<int> tried;
    int asked = 0;
    bool fits(int pixels)
    {
        ++asked;
        tried.insert(pixels);
        return pixels <= answer;
    }
};

constexpr int kLow = 9;
constexpr int kHigh = 40;

TEST(LargestFitting, FindsTheLargestSizeThatFitsWhereverTheGuessLies)
{
    // An answer of kLow - 1: nothing fits, and the least size allowed comes back.
    for (int answer = kLow - 1; answer <= kHigh + 1; ++answer)
        for (int guess = kLow - 2; guess <= kHigh + 2; ++guess) {
            Sizes sizes{answer, {}};
            const int found = largestFitting(kLow, kHigh, guess, [&](int pixels) { return sizes.fits(pixels); });
            EXPECT_EQ(found, std::clamp(answer, kLow, kHigh)) << "answer " << answer << ", guess " << guess;
            EXPECT_EQ(sizes.asked, int(sizes.tried.size())) << "a size tried twice: answer " << answer;
            EXPECT_GE(*sizes.tried.begin(), kLow);
            // The least size allowed needs no trying unless it is the guess.
            if (std::clamp(guess, kLow, kHigh) != kLow)
                EXPECT_FALSE(sizes.tried.contains(kLow)) << "answer " << answer << ", guess " << guess;
            EXPECT_LE(*sizes.tried.rbegin(), kHigh);
        }
}

TEST(LargestFitting, AGoodGuessCostsTwoSizesAndAFarOneAFewMore)
{
    for (int answer = kLow + 1; answer < kHigh; ++answer) {
        Sizes right{answer, {}};
        largestFitting(kLow, kHigh, answer, [&](int pixels) { return right.fits(pixels); });
        EXPECT_EQ(right.asked, 2) << "answer " << answer;
    }
    // Eight sizes away either way: the guess, steps of 1, 2, 4 and 8 out,
    // then three halves of the last step.
    for (const int guess : {12, 28}) {
        Sizes far{20, {}};
        largestFitting(kLow, kHigh, guess, [&](int pixels) { return far.fits(pixels); });
        EXPECT_LE(far.asked, 8) << "guess " << guess;
    }
}

}  // namespace
}  // namespace numorika
