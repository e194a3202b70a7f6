// Lets the game play its cues through the real sound output, for the test
// that records them from a sound server.
//
//   play_game_cues game SOUNDS_DIR     a seeded game of 20 cards, a click every 0.6 s
//   play_game_cues each-cue SOUNDS_DIR the four cues, 2 s apart
//   play_game_cues read-aloud SOUNDS_DIR VOICE       a card turned, read aloud by VOICE
//   play_game_cues read-aloud-off SOUNDS_DIR VOICE   the same with the switch off
//   play_game_cues read-news SOUNDS_DIR VOICE        a card's words, a turn's news
//                                                    and the next card's words, at once
//   play_game_cues read-pair SOUNDS_DIR VOICE        a pair turned, read aloud: two
//                                                    ticks, two words and the chime
// The cue files are looked for in the current directory, then in SOUNDS_DIR.
// The spoken words are kept in the cache folder ($XDG_CACHE_HOME).
#include "board/board.h"
#include "sound_output/sound_output.h"
#include "services/current_directory.h"
#include "services/process_end.h"
#include "speech/card_voice.h"
#include "cards_on_board.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QTimer>

#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

using namespace numorika;
using testing::firstOnTable;
using testing::partnerOf;

// As many cards as a board takes: every cue is played again and again.
constexpr int kGameCards = 20;
constexpr int kClickGapMs = 600;
constexpr int kCueGapMs = 2000;
constexpr int kTailMs = 2500;
constexpr int kPreloadMs = 1000;
// The word on every card of the read-aloud game, so that any card says it.
constexpr const char* kSpokenCard = "新幹線";
// A miss of two players, as the board window tells it.
const std::vector<std::string> kTurnsNews{"ざんねん", "つぎは　ねこさん"};

// A step, and how long to wait after it before the next.
struct Step {
    std::function<void()> run;
    int gapMs;
};

// Runs steps one after the other, each its gap after the one before, then quits.
class StepRunner {
public:
    explicit StepRunner(std::vector<Step> steps) : steps_(std::move(steps))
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
        const Step& step = steps_[done_++];
        step.run();
        QTimer::singleShot(step.gapMs, qApp, [this] { next(); });
    }

    std::vector<Step> steps_;
    std::size_t done_ = 0;
};

// The pause after a turn on the event loop, as the board window runs it.
class EventLoopPause final : public PauseTimer {
public:
    void start(std::chrono::milliseconds length) override
    {
        QTimer::singleShot(length, qApp, [this] { board->endPause(); });
    }
    Board* board = nullptr;
};

// Plays the cues of mode; all is closed when this returns, as in the game.
int playCues(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::cerr << "usage: play_game_cues game|each-cue|read-aloud|read-aloud-off|read-news|read-pair SOUNDS_DIR [VOICE]\n";
        return 2;
    }
    const std::string mode = argv[1];
    const SpeechEngine engine{NUMORIKA_OPEN_JTALK, NUMORIKA_OPEN_JTALK_DICTIONARY, argc > 3 ? argv[3] : ""};
    const std::filesystem::path cache =
        QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString() + "/speech";
    QtSoundOutput output(argv[2], engine, {{}, cache});
    CuePlayer cues(output);
    CardVoice voice(output, missingForSpeech(engine),
                    mode == "read-aloud" || mode == "read-news" || mode == "read-pair");
    // As the game does once its first window is up.
    output.preload(cuePaths(currentDirectory()));

    CardSet cards;
    for (int i = 0; i < kGameCards; ++i)
        cards.items[i] = std::to_string(i);
    SteadyClock clock;
    ClockSeededRandom random(42);
    EventLoopPause pause;
    Board board(BoardServices{clock, random, cues, pause, &voice});
    pause.board = &board;

    std::vector<Step> steps;
    if (mode == "game") {
        board.prepare(cards, kGameCards);
        board.deal();
        // Every turn a pair: the next click comes its gap after the pause.
        const int afterPauseMs = int(kMatchPause.count()) + kClickGapMs;
        for (int pair = 0; pair < kGameCards / 2; ++pair) {
            steps.push_back({[&board] { board.turnCard(firstOnTable(board)); }, kClickGapMs});
            steps.push_back({[&board] { board.turnCard(partnerOf(board, *board.firstPick())); }, afterPauseMs});
        }
    } else if (mode == "read-aloud" || mode == "read-aloud-off" || mode == "read-news" || mode == "read-pair") {
        if (voice.missing() != MissingForSpeech::Nothing) {
            std::cerr << "no engine or voice to read aloud with\n";
            return 1;
        }
        for (int i = 0; i < 8; ++i)
            cards.items[i] = kSpokenCard;
        board.prepare(cards, 8);
        // As when a set is read: its words are made before the first turn.
        voice.prepare(cards);
        if (mode == "read-news")
            // The second card's words and the turn's news come together;
            // the next card's words at once after them must not drop the
            // news.
            steps.push_back({[&voice] {
                                 voice.sayCard(kSpokenCard);
                                 voice.sayNews(kTurnsNews);
                                 voice.sayCard(kSpokenCard);
                             },
                             kCueGapMs});
        else if (mode == "read-pair")
            // The second card once the first one's words are done; its
            // pause ends while its own words are said.
            steps = {{[&board] {
                          board.deal();
                          board.turnCard(0);
                      },
                      kCueGapMs},
                     {[&board] { board.turnCard(partnerOf(board, 0)); }, kCueGapMs}};
        else
            steps.push_back({[&board] {
                                 board.deal();
                                 board.turnCard(0);
                             },
                             kCueGapMs});
    } else if (mode == "each-cue") {
        for (Cue cue : kAllCues)
            steps.push_back({[&cues, cue] { cues.play(cue); }, kCueGapMs});
    } else {
        std::cerr << "unknown mode " << mode << "\n";
        return 2;
    }
    StepRunner runner(std::move(steps));
    return app.exec();
}

}  // namespace

// Ends as the game does.
int main(int argc, char** argv)
{
    endProcessWithoutLibraryTeardown(playCues(argc, argv));
}
