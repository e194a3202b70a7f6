// Times the board's frames while its cards move, on a real X server:
//
//   motion_bench CARD_SET_FILE GAMES
//
// plays GAMES games of 20 cards (the deal turns every card over; then a
// miss, which turns over, shakes and turns back, and every pair, which
// sparkles and leaves), each to its win and the confetti that follows, and
// prints one line of name=value figures:
//
//   won               1 when the last game was won
//   frames            how many frames the cards moved in
//   frame_ms          median work of a frame: the frame's timer handled and
//                     the board painted and put on screen
//   frame_max_ms      the slowest of those frames
//   frame_cpu_ms      median processor time of the game's thread for a
//                     frame (what the frame costs, however busy the
//                     machine is with others)
//   frame_cpu_max_ms  the largest of those
//   gap_ms            median time from one frame's start to the next one's,
//                     while cards move (16 wanted)
//   gap_max_ms        the longest of those
//   confetti_frames   how many frames the confetti fell in
//   confetti_ms       median work of a frame of the confetti
//   confetti_max_ms   the slowest of those
//   confetti_cpu_ms, confetti_cpu_max_ms  their processor time
//   shared_frames     frames left out of those figures: their repaint drew
//                     a click's or a pause's change to the board as well
//   still_timers      the board's timers running once nothing moves (0)
//   still_cpu_pct     processor time of the whole program, in % of one
//                     core, for a second once nothing moves
#include "app/application.h"
#include "window_test_support.h"

#include <sys/resource.h>
#include <time.h>

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace numorika::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kCards = 20;

double milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double largest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

// The processor time of this thread, which draws the board.
Clock::duration threadCpu()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// A frame runs from its timer's event to the end of the board's repaint
// that follows it, put on screen: the time both events take to handle.
class FrameTimingApplication final : public QApplication {
public:
    using QApplication::QApplication;

    void watch(QWidget* board, QObject* cardFrames, QObject* confettiFrames, QObject* pause)
    {
        board_ = board;
        cardFrames_ = cardFrames;
        confettiFrames_ = confettiFrames;
        pause_ = pause;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool frameStarts =
            event->type() == QEvent::Timer && receiver && (receiver == cardFrames_ || receiver == confettiFrames_);
        const bool painted = event->type() == QEvent::UpdateRequest && receiver == board_;
        // A click, or the end of a turn's pause, changes the board itself: the
        // repaint after it is that change's, not a frame's.
        if ((event->type() == QEvent::Timer && receiver == pause_) || event->type() == QEvent::MouseButtonRelease ||
            event->type() == QEvent::KeyPress)
            changed_ = true;
        const Clock::time_point start = Clock::now();
        const Clock::duration cpuStart = threadCpu();
        const bool handled = QApplication::notify(receiver, event);
        const Clock::duration cpu = threadCpu() - cpuStart;
        const Clock::time_point end = Clock::now();
        if (frameStarts) {
            closeFrame();
            open_ = {start, end, cpu, receiver == confettiFrames_, changed_};
        } else if (painted && open_) {
            open_->end = end;
            open_->cpu += cpu;
            open_->changed = open_->changed || changed_;
            closeFrame();
        }
        if (painted)
            changed_ = false;
        return handled;
    }

    std::vector<double> cardFrames, cardFramesCpu, confettiFrames, confettiFramesCpu, gaps;
    // Frames whose repaint drew a click's or a pause's change too: not counted.
    int sharedFrames = 0;

private:
    struct Frame {
        Clock::time_point start;
        Clock::time_point end;
        Clock::duration cpu;
        bool confetti;
        bool changed;
    };

    void closeFrame()
    {
        if (!open_)
            return;
        if (open_->changed) {
            ++sharedFrames;
            open_.reset();
            return;
        }
        (open_->confetti ? confettiFrames : cardFrames).push_back(milliseconds(open_->end - open_->start));
        (open_->confetti ? confettiFramesCpu : cardFramesCpu).push_back(milliseconds(open_->cpu));
        if (lastStart_ && !open_->confetti && open_->start - *lastStart_ < std::chrono::milliseconds(100))
            gaps.push_back(milliseconds(open_->start - *lastStart_));
        lastStart_ = open_->start;
        open_.reset();
    }

    QWidget* board_ = nullptr;
    QObject* cardFrames_ = nullptr;
    QObject* confettiFrames_ = nullptr;
    QObject* pause_ = nullptr;
    bool changed_ = false;
    std::optional<Frame> open_;
    std::optional<Clock::time_point> lastStart_;
};

void waitUntil(const std::function<bool()>& done)
{
    if (!QTest::qWaitFor(done, 10000))
        qFatal("motion_bench: the board never came to rest");
}

// One game: the deal, a miss, every pair, the confetti; each turn left to
// its own pause, as a child plays.
void playGame(testing::BoardRig& rig, QTimer& cardFrames, QTimer& confettiFrames)
{
    BoardWindow& board = rig.board();
    const auto still = [&] { return !board.board().isPausing() && !cardFrames.isActive(); };
    rig.deal();
    waitUntil(still);
    const auto pairs = testing::pairsOnBoard(board.board(), kCards);
    std::vector<std::pair<int, int>> turns{{pairs[0].first, pairs[1].first}};
    turns.insert(turns.end(), pairs.begin(), pairs.end());
    for (const auto& [first, second] : turns) {
        testing::click(rig.card(first));
        testing::click(rig.card(second));
        waitUntil(still);
    }
    waitUntil([&] { return !confettiFrames.isActive(); });
}

int run(int argc, char* argv[])
{
    FrameTimingApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: motion_bench CARD_SET_FILE GAMES\n");
        return 2;
    }
    setUpApplication(app);
    testing::BoardRig rig(argv[1], kCards, false);
    BoardWindow& board = rig.board();
    if (!QTest::qWaitForWindowExposed(&board))
        qFatal("motion_bench: the board never showed");
    auto* cardFrames = board.findChild<QTimer*>("motionTimer");
    auto* confettiFrames = board.findChild<QTimer*>("celebrationTimer");
    app.watch(&board, cardFrames, confettiFrames, board.findChild<QTimer*>("pauseTimer"));
    for (int game = 0; game < std::atoi(argv[2]); ++game)
        playGame(rig, *cardFrames, *confettiFrames);

    const int stillTimers = int(cardFrames->isActive()) + int(confettiFrames->isActive());
    const double cpuBefore = cpuSeconds();
    const Clock::time_point start = Clock::now();
    QTest::qWait(1000);
    const double stillCpu = 100 * (cpuSeconds() - cpuBefore) / (milliseconds(Clock::now() - start) / 1000);
    std::printf("won=%d frames=%zu frame_ms=%.3f frame_max_ms=%.3f frame_cpu_ms=%.3f frame_cpu_max_ms=%.3f "
                "gap_ms=%.3f gap_max_ms=%.3f confetti_frames=%zu confetti_ms=%.3f confetti_max_ms=%.3f "
                "confetti_cpu_ms=%.3f confetti_cpu_max_ms=%.3f shared_frames=%d still_timers=%d still_cpu_pct=%.3f\n",
                int(board.board().winShown()), app.cardFrames.size(), median(app.cardFrames),
                largest(app.cardFrames), median(app.cardFramesCpu), largest(app.cardFramesCpu), median(app.gaps),
                largest(app.gaps), app.confettiFrames.size(), median(app.confettiFrames),
                largest(app.confettiFrames), median(app.confettiFramesCpu), largest(app.confettiFramesCpu),
                app.sharedFrames, stillTimers, stillCpu);
    return 0;
}

}  // namespace
}  // namespace numorika::bench

int main(int argc, char* argv[])
{
    return numorika::bench::run(argc, argv);
}
