// What the title window hands every board it opens, alive for the whole run:
// the settings, the dialogs, and what every board is played with.
#pragma once

#include "board/board_services.h"
#include "board/game_records.h"
#include "settings/game_settings.h"

namespace numorika {

class Dialogs;

// All alive longer than the windows. Each board has a pause timer of its own.
struct GameServices {
    GameSettings& settings;
    Dialogs& dialogs;
    Clock& clock;
    RandomSource& random;
    CuePlayer& cues;
    RecordBook& records;
    CardVoice* voice = nullptr;  // reads the cards aloud; none in a silent game
};

}  // namespace numorika
