// What the game's windows share for the whole run: the settings, the
// dialogs, and what every board is played with.
#pragma once

#include "board/board_services.h"
#include "cards/card_set.h"
#include "windows/game_result.h"

#include <QColor>

#include <array>
#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

class Dialogs;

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
    // The card colour chosen on a board; nothing until one is.
    std::optional<QColor> cardColor;
};

// All alive longer than the windows. Each board has a pause timer of its own.
struct GameServices {
    GameSettings& settings;
    Dialogs& dialogs;
    Clock& clock;
    RandomSource& random;
    CuePlayer& cues;
    RecordBook& records;
};

}  // namespace numorika
