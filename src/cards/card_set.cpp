#include "cards/card_set.h"

namespace numorika {

bool CardSet::fills(int count) const
{
    return titleIndex >= count;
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
