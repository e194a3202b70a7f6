// The best each card set has been played in by one player: the shortest
// time and the fewest turns, for each card count. Kept between runs in a
// file of the game's own.
#pragma once

#include "board/board.h"
#include "cards/card_set.h"

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace numorika {

// What a set holds, as 16 hex digits: the same for the same items and title
// wherever the file lies and whatever it is called; different once one of
// them is changed.
std::string contentDigest(const CardSet& cards);

struct Record {
    int seconds = 0;
    int turns = 0;

    bool operator==(const Record&) const = default;
};

// What a game did to the records of its set and count.
struct RecordsBeaten {
    bool first = false;  // the first game won with them
    bool time = false;
    bool turns = false;
};

class GameRecords {
public:
    std::optional<Record> best(const std::string& digest, int count) const;
    // Takes a game won by one player in game.seconds and game.turns; keeps
    // what it beat.
    RecordsBeaten enter(const std::string& digest, int count, Record game);

    // The records file's text, and back. Nothing when the text is no
    // records file of this game.
    std::string text() const;
    static std::optional<GameRecords> fromText(std::string_view text);

    bool operator==(const GameRecords&) const = default;

private:
    std::map<std::pair<std::string, int>, Record> records_;
};

// Enters the game the board has just seen won, when one player played it:
// a game played together is nobody's own record.
std::optional<RecordsBeaten> enterWonGame(GameRecords& records, const Board& board);

// The records of one player's games and the file they are kept in, for the
// whole run; without a file they last only as long as the run.
struct RecordBook {
    GameRecords records;
    std::optional<std::filesystem::path> file;
};

// How the records file was found.
enum class RecordsFileState {
    Read,
    Missing,
    // Not a records file: it was moved aside, to setAsideAs, and play
    // starts with no records.
    SetAside,
    // There, but no plain file, or neither readable nor movable: left as it
    // was, and play goes on with no records.
    Unreadable,
};

struct LoadedRecords {
    GameRecords records;
    RecordsFileState state = RecordsFileState::Missing;
    std::filesystem::path setAsideAs;
};

LoadedRecords loadRecords(const std::filesystem::path& path);
// Writes the records to path, which is never left half written; makes its
// folder when there is none.
std::error_code saveRecords(const GameRecords& records, const std::filesystem::path& path);

}  // namespace numorika
