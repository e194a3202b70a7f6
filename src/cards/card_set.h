// The card set a game is played with, and the settings every window shares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace numorika {

// Items a card-set file can hold, the end marker and the title included.
constexpr int kSetSize = 32;

// The card counts a game can be played with, smallest first.
constexpr std::array<int, 5> kCardCounts = {8, 10, 12, 16, 20};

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
};

// The pair an item of a set belongs to.
constexpr int pairOf(int item)
{
    return item / 2;
}

// The card counts a set whose title stands at titleIndex can fill.
std::vector<int> playableCounts(int titleIndex);

// Where a board window lies on the screens, in pixels: its frame's place and
// its client size, when not full screen.
struct WindowPlace {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    bool fullScreen = false;

    bool operator==(const WindowPlace&) const = default;
};

// How a board looks when it opens. Every board of a run opens the same way;
// what the player chose on the last one is kept for the next run.
struct BoardLook {
    // The game's own when not set, or when the board offers no such size.
    std::optional<int> letterPoints;
    std::optional<WindowPlace> place;

    bool operator==(const BoardLook&) const = default;
};

// How many may play one game, taking turns.
constexpr int kFewestPlayers = 1;
constexpr int kMostPlayers = 4;

// What the title window and the board windows share for the whole run.
struct GameSettings {
    CardSet cards;
    int cardCount = kCardCounts.front();
    int players = kFewestPlayers;
    // The names typed for the players; an empty one goes by its animal.
    std::array<std::string, kMostPlayers> playerNames;
    // Whether each deal takes whole pairs at random from all the set's pairs.
    bool pairsMixed = false;
    // The file the set was last read from; empty before one is.
    std::string cardSetFile;
    // How boards open in this run, and how the player left the last one.
    BoardLook boardLook;
    BoardLook lastBoardLook;
    // The card colour chosen on a board, as 0x00BBGGRR; nothing until one is.
    std::optional<std::uint32_t> cardColor;
};

}  // namespace numorika
