// The card set, its title and the settings that every window shares.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace numorika {

// Items a card set can hold, the end marker and the title included.
constexpr int kSetSize = 32;

// The card counts a game can be played with, smallest first.
constexpr std::array<int, 5> kCardCounts = {8, 10, 12, 16, 20};

using ItemTable = std::array<std::string, kSetSize>;

// The shared values, alive for the whole run of the game.
struct Module1 {
    ItemTable CardText;  // the items of the current set, in file order
    ItemTable PairKey;   // each item's pair number as text: " 0", " 0", " 1", ...
    std::string SetTitle;
    // Where the current set's title stands; 0 when it has no end marker.
    int TitleIndex = 0;
    std::int16_t CardCount = 8;
    // 0x00BBGGRR; 0 means no colour has been chosen.
    std::uint32_t CardColor = 0;
};

// Whether a set whose title stands at titleIndex has count card items
// before its end marker.
bool isPlayable(int titleIndex, int count);
std::vector<int> playableCounts(int titleIndex);

}  // namespace numorika
