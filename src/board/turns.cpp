/*
 * Counts turns, misses and each player's pairs, and passes the turn round in a ring on each miss.
 */
#include "board/turns.h"

#include <algorithm>

namespace numorika {

Turns::Turns(int players) : players_(std::clamp(players, kFewestPlayers, kMostPlayers)) {}

void Turns::pairFound()
{
    ++pairs_[current_];
    ++turns_;
}

void Turns::missed()
{
    ++misses_;
    ++turns_;
    // With 3 players, a miss by player 2 gives the turn to player 0.
    current_ = (current_ + 1) % players_;
}

std::vector<int> Turns::leaders() const
{
    // Only the first players_ entries are searched, and there is always at least one, since the
    // constructor clamps players to 1 or more.
    const int most = *std::max_element(pairs_.begin(), pairs_.begin() + players_);
    std::vector<int> leaders;
    for (int player = 0; player < players_; ++player)
        if (pairs_[player] == most)
            leaders.push_back(player);
    return leaders;
}

}  // namespace numorika
