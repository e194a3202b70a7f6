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

// How the numbers of the result are written: full-width, as the child reads
// them on the board, or in ASCII digits, which speech engines read (espeak-ng
// passes full-width digits over in silence).
enum class Digits { FullWidth, Ascii };

// The lines of the result.
QStringList resultLines(const GameResult& result, Digits digits = Digits::FullWidth);

}  // namespace numorika
