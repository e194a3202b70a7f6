// Whose turn it is, and what each player has found so far. A turn is two
// cards: a pair keeps the turn, a miss passes it to the next player.
#pragma once

#include <array>
#include <vector>

namespace numorika {

// How many may play one game, taking turns.
constexpr int kFewestPlayers = 1;
constexpr int kMostPlayers = 4;

class Turns {
public:
    // A new game of players players (1 to 4; others are brought into that
    // range), the first to play.
    explicit Turns(int players = kFewestPlayers);

    // The player whose turn it is found a pair, and plays on.
    void pairFound();
    // The player whose turn it is missed: the next one plays.
    void missed();

    int players() const { return players_; }
    // The player whose turn it is, 0 to players() - 1.
    int current() const { return current_; }
    int pairsOf(int player) const { return pairs_[player]; }
    // Turns played, by all players together.
    int turns() const { return turns_; }
    int misses() const { return misses_; }
    // The players with the most pairs: one is the winner, more share a draw.
    std::vector<int> leaders() const;

private:
    int players_;
    int current_ = 0;
    std::array<int, kMostPlayers> pairs_{};
    int turns_ = 0;
    int misses_ = 0;
};

}  // namespace numorika
