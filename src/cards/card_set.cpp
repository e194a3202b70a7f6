#include "cards/card_set.h"

namespace numorika {

bool isPlayable(int titleIndex, int count)
{
    return titleIndex >= count;
}

std::vector<int> playableCounts(int titleIndex)
{
    std::vector<int> counts;
    for (int count : kCardCounts)
        if (isPlayable(titleIndex, count))
            counts.push_back(count);
    return counts;
}

}  // namespace numorika
