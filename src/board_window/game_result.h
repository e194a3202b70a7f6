// What the board says when a game is over: for one player the time, the
// turns, the misses and the records; for several each one's pairs, the
// winner or a draw, and a cheer for all.
#pragma once

#include "board/game_records.h"
#include "board/turns.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <string>

namespace numorika {

struct GameResult {
    const Turns& turns;
    int seconds;
    const std::array<std::string, kMostPlayers>& names;
    // What the game did to the records of its set and count, and the best
    // before it; for one player only.
    std::optional<RecordsBeaten> beaten;
    std::optional<Record> bestBefore;
};

// How the lines write a number: fullWidthNumber as the screen shows it, or
// ASCII digits for a screen reader's voice, which passes full-width ones
// over in silence.
using NumberText = QString (*)(int);

// The lines of the result, as the child reads them.
QStringList resultLines(const GameResult& result, NumberText number);

}  // namespace numorika
