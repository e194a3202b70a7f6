#include "board/pair_choice.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace numorika {

int pairsToChooseFrom(const CardSet& cards, int count)
{
    // The end marker stands at an even place, so the title's place halved
    // is the number of pairs before it.
    return std::max(count / 2, cards.titleIndex / 2);
}

// The first count / 2 draws of a shuffle of all the pairs.
std::vector<int> choosePairs(const CardSet& cards, int count, RandomSource& random)
{
    std::vector<int> pairs(std::size_t(pairsToChooseFrom(cards, count)));
    std::iota(pairs.begin(), pairs.end(), 0);
    const int wanted = count / 2;
    const int all = int(pairs.size());
    for (int i = 0; i < wanted; ++i) {
        const int drawn = i + int(wholePart(random.next() * (all - i)));
        std::swap(pairs[i], pairs[drawn]);
    }
    pairs.resize(std::size_t(wanted));
    return pairs;
}

}  // namespace numorika
