// Which pairs of a card set a game is dealt from, when the player asks for
// a different game from the same set each time.
#pragma once

#include "board/board_services.h"
#include "cards/card_set.h"

#include <vector>

namespace numorika {

// The pairs of cards a game of count cards may be dealt from: every pair
// before the end marker. A set without one, or with fewer pairs than the
// game needs, has the game's own pairs, the first count / 2.
int pairsToChooseFrom(const CardSet& cards, int count);

// count / 2 different pairs of cards, each of them equally likely, in the
// order they were drawn.
std::vector<int> choosePairs(const CardSet& cards, int count, RandomSource& random);

}  // namespace numorika
