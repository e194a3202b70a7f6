// Lets the game play its cues through the real sound output, for the test
// that records them from a sound server.
//
//   play_game_cues game SOUNDS_DIR     a seeded game of 8 cards, a click every 0.6 s
//   play_game_cues each-cue SOUNDS_DIR the four cues, 2 s apart
// The cue files are looked for in the current directory, then in SOUNDS_DIR.
#include "board/board.h"
#include "platform/qt_sound_output.h"

#include <QCoreApplication>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace numorika;

constexpr int kClickGapMs = 600;
constexpr int kCueGapMs = 2000;
constexpr int kTailMs = 2500;
constexpr int kPreloadMs = 1000;

// Runs steps one after the other, a gap apart, then quits.
class StepRunner {
public:
    StepRunner(std::vector<std::function<void()>> steps, int gapMs) : steps_(std::move(steps)), gapMs_(gapMs)
    {
        QTimer::singleShot(kPreloadMs, qApp, [this] { next(); });
    }

private:
    void next()
    {
        if (done_ == steps_.size()) {
            QTimer::singleShot(kTailMs, qApp, &QCoreApplication::quit);
            return;
        }
        steps_[done_++]();
        QTimer::singleShot(gapMs_, qApp, [this] { next(); });
    }

    std::vector<std::function<void()>> steps_;
    int gapMs_;
    std::size_t done_ = 0;
};

int partnerOf(const Board& board, int slot)
{
    for (int i = 0; i < kSetSize; ++i)
        if (i != slot && board.slot(i).visible && board.FaceKey()[i] == board.FaceKey()[slot])
            return i;
    return -1;
}

int firstVisible(const Board& board)
{
    for (int i = 0; i < kSetSize; ++i)
        if (board.slot(i).visible)
            return i;
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: play_game_cues game|each-cue SOUNDS_DIR\n";
        return 2;
    }
    const std::string mode = argv[1];
    QtSoundOutput output(argv[2]);
    CuePlayer cues(output);
    // As the game does once its first window is up.
    output.preload(cuePaths(currentDirectory()));

    Module1 shared;
    for (int i = 0; i < 8; ++i) {
        shared.CardText[i] = std::to_string(i);
        shared.PairKey[i] = numberText(i / 2, SignPosition::Blank);
    }
    SteadyClock clock;
    ClockSeededRandom random(42);
    SleepingPause pause;
    Board board(shared, BoardServices{clock, random, pause, cues});

    std::vector<std::function<void()>> steps;
    int gapMs = kClickGapMs;
    if (mode == "game") {
        board.Form_Load();
        board.Command2_Click();
        for (int pair = 0; pair < 4; ++pair) {
            steps.push_back([&board] { board.Command1_Click(firstVisible(board)); });
            steps.push_back([&board] { board.Command1_Click(partnerOf(board, board.FirstPick())); });
        }
    } else if (mode == "each-cue") {
        for (Cue cue : kAllCues)
            steps.push_back([&cues, cue] { cues.PlayCue(cue); });
        gapMs = kCueGapMs;
    } else {
        std::cerr << "unknown mode " << mode << "\n";
        return 2;
    }
    StepRunner runner(std::move(steps), gapMs);
    return app.exec();
}
