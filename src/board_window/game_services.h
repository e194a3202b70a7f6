// What the title window hands every board it opens, alive for the whole run:
// the settings, the dialogs, the records, and what every board is played
// with.
#pragma once

#include "board/board_services.h"
#include "board/game_records.h"
#include "settings/game_settings.h"

#include <optional>

namespace numorika {

class Dialogs;

// Keeps the records of one player's games for the whole run. A game won is
// entered at once, so that the board can show what it beat; writing the
// records where they are kept may finish later, and tells of itself.
class RecordKeeper {
public:
    virtual ~RecordKeeper() = default;
    virtual const GameRecords& records() const = 0;
    // Enters the game just won on board; what it did to the records of its
    // set and count, nothing for a game played together.
    virtual std::optional<RecordsBeaten> enterWonGame(const Board& board) = 0;
};

// All alive longer than the windows. Each board has a pause timer of its own.
struct GameServices {
    GameSettings& settings;
    Dialogs& dialogs;
    Clock& clock;
    RandomSource& random;
    CuePlayer& cues;
    RecordKeeper& records;
    CardVoice* voice = nullptr;  // reads the cards aloud; none in a silent game
};

}  // namespace numorika
