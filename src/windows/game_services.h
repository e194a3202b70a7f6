// What the game's windows share for the whole run: the settings, the
// dialogs, and what every board is played with.
#pragma once

#include "board/board_services.h"
#include "cards/card_set.h"

#include <QColor>

#include <optional>

namespace numorika {

class Dialogs;

struct GameSettings {
    CardSet cards;
    int cardCount = kCardCounts.front();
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
};

}  // namespace numorika
