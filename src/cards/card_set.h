// The card set a game is played with.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace numorika {

// Items a card-set file can hold, the end marker and the title included.
constexpr int kSetSize = 32;

// The card counts a game can be played with, smallest first.
constexpr std::array<int, 5> kCardCounts = {8, 10, 12, 16, 20};
// Whether a game can be played with count cards.
bool isCardCount(int count);

using ItemTable = std::array<std::string, kSetSize>;

// The items of a set in file order. Items 2k and 2k + 1 are the two cards of
// pair k; a set with an end marker has it just before its title.
struct CardSet {
    ItemTable items;
    std::string title;
    int titleIndex = 0;  // where the title stands; 0 when the set has no end marker

    bool isEmpty() const { return items[0].empty(); }
    // Whether count card items come before the end marker.
    bool fills(int count) const;

    bool operator==(const CardSet&) const = default;
};

// The pair an item of a set belongs to.
constexpr int pairOf(int item)
{
    return item / 2;
}

// The card counts a set whose title stands at titleIndex can fill.
std::vector<int> playableCounts(int titleIndex);

}  // namespace numorika
