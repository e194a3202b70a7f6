// Stand-ins for the clock, pause, sound and view of a board under test.
#pragma once

#include "board/board.h"

#include <string>
#include <vector>

namespace numorika::testing {

class FakeClock final : public Clock {
public:
    double seconds() const override { return now; }
    double now = 1000.0;
};

class RecordingSound final : public SoundOutput {
public:
    void play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Remembers each pause, with the captions of the board as the player sees
// them while it lasts: the last state the board showed its view.
class RecordingPauseAndView final : public Pause, public BoardView {
public:
    struct Seen {
        int units;
        std::vector<std::string> captions;
    };

    void showBoard() override
    {
        shown.clear();
        for (int i = 0; i < kSetSize; ++i)
            shown.push_back(board->slot(i).caption);
    }
    void pause(int units) override
    {
        pauses.push_back({units, shown});
        shown.clear();
    }

    const Board* board = nullptr;
    std::vector<std::string> shown;
    std::vector<Seen> pauses;
};

// A board with its own fakes, for one card set.
struct BoardFixture {
    explicit BoardFixture(std::uint64_t seed = 1) : random(seed)
    {
        board.setView(&pauseAndView);
        pauseAndView.board = &board;
    }

    Module1 shared;
    FakeClock clock;
    ClockSeededRandom random;
    RecordingPauseAndView pauseAndView;
    RecordingSound sound;
    CuePlayer cues{sound};
    Board board{shared, BoardServices{clock, random, pauseAndView, cues}};
};

}  // namespace numorika::testing
