// The records of one player's games as the game keeps them: a game won goes
// into the records at once, and the records file is written on a thread of
// its own, so that the board shows its result without waiting for the disk.
// When the file cannot be written, the player is told once the writing is
// over, from the event loop.
#pragma once

#include "board/game_records.h"
#include "board_window/game_services.h"

#include <QObject>
#include <QThreadPool>

#include <filesystem>
#include <functional>
#include <system_error>

namespace numorika {

class Dialogs;

// How the records are written to a file: saveRecords, in the game.
using RecordsWriter = std::function<std::error_code(const GameRecords&, const std::filesystem::path&)>;

class KeptRecords final : public QObject, public RecordKeeper {
    Q_OBJECT
public:
    KeptRecords(RecordBook& book, Dialogs& dialogs, RecordsWriter writer = saveRecords);
    // Waits for the records still being written.
    ~KeptRecords() override;

    const GameRecords& records() const override { return book_.records; }
    std::optional<RecordsBeaten> enterWonGame(const Board& board) override;

    // Waits until every write begun is done: the game calls it before it
    // ends, so that no game won is lost.
    void finishWriting();

private:
    void writeInBackground();
    void tellNotKept();

    RecordBook& book_;
    Dialogs& dialogs_;
    RecordsWriter writer_;
    // One thread, so that the records are written in the order they change.
    QThreadPool writing_;
};

}  // namespace numorika
