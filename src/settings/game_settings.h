// What the player chose for the game: the card set and count, the players
// and their names, mixed deals, and how the board looks and where it lies.
// The windows change them; app/ keeps them between runs.
#pragma once

#include "board/turns.h"
#include "cards/card_set.h"

#include <QByteArray>
#include <QColor>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

// How a board looks when it opens. Every board of a run opens the same way;
// what the player chose on the last one is kept for the next run.
struct BoardLook {
    // The game's own when not set, or when the board offers no such size.
    std::optional<int> letterPoints;
    // Where the board lies on the screens, how large, and whether full
    // screen, as Qt saves a window's geometry; empty when not set.
    QByteArray place;

    bool operator==(const BoardLook&) const = default;
};

// The longest name a player may type.
constexpr int kLongestPlayerName = 20;

struct GameSettings {
    CardSet cards;
    int cardCount = kCardCounts.front();
    int players = kFewestPlayers;
    // The names typed for the players; an empty one goes by its animal.
    std::array<std::string, kMostPlayers> playerNames;
    // Whether each deal takes whole pairs at random from all the set's pairs.
    bool pairsMixed = false;
    // The file the set was last read from; empty before one is.
    std::filesystem::path cardSetFile;
    // How boards open in this run, and how the player left the last one.
    BoardLook boardLook;
    BoardLook lastBoardLook;
    // The card colour chosen on a board; nothing until one is.
    std::optional<QColor> cardColor;
    // Whether the board's cards turn, shake, sparkle and leave, and a win
    // is celebrated; off for children whom movement bothers.
    bool motion = true;
};

}  // namespace numorika
