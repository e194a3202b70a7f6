/*
 * Tells which of the game's card counts a set fills, judged by where its title stands.
 */
#include "cards/card_set.h"

#include <algorithm>

namespace numorika {

bool CardSet::fills(int count) const
{
    // Counts are even, so a title at 2n + 1 fills count when n pairs hold count cards. 0 fills
    // none.
    return titleIndex >= count;
}

bool isCardCount(int count)
{
    return std::find(kCardCounts.begin(), kCardCounts.end(), count) != kCardCounts.end();
}

std::vector<int> playableCounts(int titleIndex)
{
    std::vector<int> counts;
    for (int count : kCardCounts)
        if (titleIndex >= count)
            counts.push_back(count);
    return counts;
}

}  // namespace numorika
