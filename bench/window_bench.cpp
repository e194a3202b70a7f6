// Times the game's windows on a real X server, and the processor time of a
// whole game:
//
//   window_bench game CARD_SET_FILE IDLE_MS
//   window_bench bare IDLE_MS
//
// "game" opens the title window, loads CARD_SET_FILE through scripted
// dialogs, starts a game of 12 cards, resizes the board a few times and
// plays it through with mouse clicks: one miss, then every pair. "bare" does
// the same steps with plain Qt widgets and nothing of the game, as the
// baseline. Either prints one
// line of name=value figures:
//
//   board_ms      start button clicked -> the new window exposed and painted
//   board_again_ms the same after a game, back at the title (game only)
//   click_ms      median over the clicks: card clicked -> its face painted
//   click_max_ms  the slowest of those clicks
//   idle_cpu_pct  processor time of the whole program while it sits still
//                 for IDLE_MS, in % of one core (game: with the clock running)
//   still_cpu_pct the same with the clock stopped, before the deal (game only)
//   pause_cpu_pct the game thread's processor time during the pauses after
//                 a turn, in % of the pauses' wall time (game only)
//   pause_proc_cpu_pct the same for the whole program, sound thread included
//   game_cpu_ms   processor time of the whole game, first click to last
//   game_wall_ms  wall time of the whole game
//   resize_ms     median over a few rounds of sizes: the board (game: open,
//                 its cards face up) resized -> painted at its new size
//   resize_max_ms the slowest of those resizes
#include "board/board.h"
#include "app/application.h"
#include "widgets/controls.h"
#include "app/data_paths.h"
#include "app/sound_plugin_loader.h"
#include "windows/dialogs.h"
#include "windows/title_window.h"

#include <QApplication>
#include <QEventLoop>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace numorika::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kGiveUp = std::chrono::seconds(10);
constexpr int kCardCount = 12;
constexpr int kSettleMs = 300;

double millisecondsSince(Clock::time_point start, Clock::time_point end)
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double cpuSeconds(int who)
{
    rusage usage{};
    getrusage(who, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Records when the first event that matches has been handled completely:
// a window's expose event is handled by painting and flushing it, a
// widget's paint event by painting it.
class BenchApplication final : public QApplication {
public:
    using QApplication::QApplication;

    using Match = std::function<bool(QObject*, QEvent*)>;

    void watch(Match match)
    {
        match_ = std::move(match);
        doneAt_.reset();
    }

    // Runs the event loop until the watched event has been handled.
    Clock::time_point waitForWatched()
    {
        const Clock::time_point deadline = Clock::now() + kGiveUp;
        QTimer wakeUp;  // so that waiting for events wakes to check the deadline
        wakeUp.start(100);
        while (!doneAt_ && Clock::now() < deadline)
            processEvents(QEventLoop::WaitForMoreEvents);
        if (!doneAt_)
            qFatal("window_bench: the watched event never came");
        return *doneAt_;
    }

    bool notify(QObject* receiver, QEvent* event) override
    {
        const bool matches = match_ && !doneAt_ && match_(receiver, event);
        const bool handled = QApplication::notify(receiver, event);
        if (matches)
            doneAt_ = Clock::now();
        return handled;
    }

private:
    Match match_;
    std::optional<Clock::time_point> doneAt_;
};

BenchApplication& benchApp()
{
    return *static_cast<BenchApplication*>(QCoreApplication::instance());
}

// A top-level window other than `except` exposed on screen.
BenchApplication::Match newWindowExposed(const QWidget* except)
{
    return [except](QObject* receiver, QEvent* event) {
        auto* window = qobject_cast<QWindow*>(receiver);
        return event->type() == QEvent::Expose && window && window->isExposed() &&
               window != except->windowHandle();
    };
}

BenchApplication::Match painted(const QWidget* widget)
{
    return [widget](QObject* receiver, QEvent* event) { return receiver == widget && event->type() == QEvent::Paint; };
}

// A top-level window painted and flushed at size: by an expose event from
// the X server, or by Qt's own update request, whichever comes first.
BenchApplication::Match paintedAt(const QWidget* window, QSize size)
{
    return [window, size](QObject* receiver, QEvent* event) {
        const bool exposed = receiver == window->windowHandle() && event->type() == QEvent::Expose;
        const bool updated = receiver == window && event->type() == QEvent::UpdateRequest;
        return (exposed || updated) && window->size() == size;
    };
}

// Milliseconds from clicking `button` to the watched event handled.
double timeClick(QAbstractButton* button, BenchApplication::Match until)
{
    benchApp().watch(std::move(until));
    const Clock::time_point start = Clock::now();
    QTest::mouseClick(button, Qt::LeftButton);
    return millisecondsSince(start, benchApp().waitForWatched());
}

void showAndWait(QWidget& window)
{
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("window_bench: the window never showed");
}

// Processor time of the whole program, in % of one core, while it sits in
// its event loop for idleMs.
double idleCpuPercent(int idleMs)
{
    const double cpuBefore = cpuSeconds(RUSAGE_SELF);
    const Clock::time_point start = Clock::now();
    QEventLoop loop;
    QTimer::singleShot(idleMs, &loop, &QEventLoop::quit);
    loop.exec();
    const double wallSeconds = millisecondsSince(start, Clock::now()) / 1000;
    return 100 * (cpuSeconds(RUSAGE_SELF) - cpuBefore) / wallSeconds;
}

using Figures = std::vector<std::pair<std::string, double>>;

void print(const Figures& figures)
{
    for (const auto& [name, value] : figures)
        std::printf("%s=%.3f ", name.c_str(), value);
    std::printf("\n");
}

// The sizes a resize goes through, round after round: twice the board, a
// full HD screen, a small screen, and back to the board's own size.
const std::vector<QSize> kResizeSizes{{1418, 958}, {1920, 1080}, {1024, 768}, {709, 479}};
constexpr int kResizeRounds = 5;

// Milliseconds from asking for a new size to the window painted at it.
void timeResizes(QWidget& window, Figures& figures)
{
    std::vector<double> resizes;
    for (int round = 0; round < kResizeRounds; ++round)
        for (const QSize size : kResizeSizes) {
            benchApp().watch(paintedAt(&window, size));
            const Clock::time_point start = Clock::now();
            window.resize(size);
            resizes.push_back(millisecondsSince(start, benchApp().waitForWatched()));
        }
    figures.emplace_back("resize_ms", median(resizes));
    figures.emplace_back("resize_max_ms", *std::max_element(resizes.begin(), resizes.end()));
}

// ---- the game ----

class ScriptedDialogs final : public Dialogs {
public:
    explicit ScriptedDialogs(std::string file) : file_(std::move(file)) {}
    std::optional<std::filesystem::path> openCardSetFile(QWidget*) override { return file_; }
    std::optional<QColor> chooseColor(QWidget*, const QColor&) override { return std::nullopt; }
    void message(QWidget*, const QString& text) override
    {
        qFatal("window_bench: the game said %s", qUtf8Printable(text));
    }
    bool offer(QWidget* parent, const QString& text, const QString&) override
    {
        message(parent, text);
        return false;
    }

private:
    std::string file_;
};

// The pauses after a turn, with their wall and processor time.
struct PauseTimes {
    double wallSeconds = 0;
    double threadCpuSeconds = 0;
    double processCpuSeconds = 0;

    // Waits, in the event loop as the game does, for the board's pause to end.
    void waitOut(BoardWindow& board)
    {
        if (!board.board().isPausing())
            return;
        const double threadBefore = cpuSeconds(RUSAGE_THREAD);
        const double processBefore = cpuSeconds(RUSAGE_SELF);
        const Clock::time_point start = Clock::now();
        QEventLoop loop;
        QObject::connect(board.findChild<QTimer*>("pauseTimer"), &QTimer::timeout, &loop, &QEventLoop::quit,
                         Qt::QueuedConnection);
        loop.exec();
        wallSeconds += millisecondsSince(start, Clock::now()) / 1000;
        threadCpuSeconds += cpuSeconds(RUSAGE_THREAD) - threadBefore;
        processCpuSeconds += cpuSeconds(RUSAGE_SELF) - processBefore;
    }
};

QAbstractButton* control(const QWidget* window, const QString& name)
{
    auto* found = window->findChild<QAbstractButton*>(name, Qt::FindDirectChildrenOnly);
    if (!found)
        qFatal("window_bench: no %s", qPrintable(name));
    return found;
}

// The order of clicks: a miss first (the first cards of two pairs), then
// every pair.
std::vector<int> playingOrder(const Board& board)
{
    std::map<int, std::vector<int>> slotsOfPair;
    for (int i = 0; i < kCardCount; ++i)
        slotsOfPair[board.face(i).pair].push_back(i);
    std::vector<int> pairs;
    for (const auto& [pair, itsSlots] : slotsOfPair)
        pairs.insert(pairs.end(), itsSlots.begin(), itsSlots.end());
    std::vector<int> order{pairs.at(0), pairs.at(2)};
    order.insert(order.end(), pairs.begin(), pairs.end());
    return order;
}

class GameRun {
public:
    GameRun(const std::string& cardSet, int idleMs)
        : dialogs_(cardSet),
          sound_(gameSoundPluginPath(), gameSoundsDir()),
          cues_(sound_),
          title_({settings_, dialogs_, clock_, random_, cues_, records_}),
          idleMs_(idleMs)
    {
    }

    Figures run()
    {
        showAndWait(title_);
        // What the game does after its title window's first frame.
        warmBoardFonts();
        sound_.load(cuePathsInCurrentDirectory());
        QTest::mouseClick(control(&title_, "fileButton"), Qt::LeftButton);
        QTest::mouseClick(control(&title_, QStringLiteral("countButton%1").arg(kCardCount)), Qt::LeftButton);
        figures_.emplace_back("board_ms", timeClick(control(&title_, "startButton"), newWindowExposed(&title_)));
        BoardWindow& board = *title_.board();
        QTest::qWait(kSettleMs);
        figures_.emplace_back("still_cpu_pct", idleCpuPercent(idleMs_));
        timeResizes(board, figures_);
        QTest::mouseClick(control(&board, "dealButton"), Qt::LeftButton);
        QTest::qWait(kSettleMs);
        figures_.emplace_back("idle_cpu_pct", idleCpuPercent(idleMs_));
        play(board);
        // Back to the title and start again: the board's fonts are loaded now.
        QTest::mouseClick(control(&board, "backButton"), Qt::LeftButton);
        QTest::qWait(kSettleMs);
        figures_.emplace_back("board_again_ms", timeClick(control(&title_, "startButton"), newWindowExposed(&title_)));
        return figures_;
    }

private:
    // Clicks each card once its turn may come, as a player does: after the
    // pause of the turn before.
    void play(BoardWindow& board)
    {
        std::vector<double> clicks;
        PauseTimes pauses;
        const double cpuBefore = cpuSeconds(RUSAGE_SELF);
        const Clock::time_point start = Clock::now();
        for (const int slot : playingOrder(board.board())) {
            clicks.push_back(timeClick(board.card(slot), painted(board.card(slot))));
            pauses.waitOut(board);
        }
        if (board.board().pairsLeft() != 0)
            qFatal("window_bench: the game did not end");
        figures_.emplace_back("click_ms", median(clicks));
        figures_.emplace_back("click_max_ms", *std::max_element(clicks.begin(), clicks.end()));
        figures_.emplace_back("pause_cpu_pct", 100 * pauses.threadCpuSeconds / pauses.wallSeconds);
        figures_.emplace_back("pause_proc_cpu_pct", 100 * pauses.processCpuSeconds / pauses.wallSeconds);
        figures_.emplace_back("game_cpu_ms", 1000 * (cpuSeconds(RUSAGE_SELF) - cpuBefore));
        figures_.emplace_back("game_wall_ms", millisecondsSince(start, Clock::now()));
    }

    GameSettings settings_;
    ScriptedDialogs dialogs_;
    SteadyClock clock_;
    ClockSeededRandom random_;
    SoundPluginOutput sound_;
    CuePlayer cues_;
    RecordBook records_;
    TitleWindow title_;
    int idleMs_;
    Figures figures_;
};

// ---- the baseline: the same steps with plain widgets ----

Figures runBare(int idleMs)
{
    QWidget title;
    title.resize(466, 332);
    QPushButton start(QStringLiteral("start"), &title);
    QWidget board;
    board.resize(709, 479);
    QObject::connect(&start, &QPushButton::clicked, &board, &QWidget::show);
    showAndWait(title);

    Figures figures{{"board_ms", timeClick(&start, newWindowExposed(&title))}};
    QPushButton card(&board);
    card.setGeometry(16, 64, 80, 100);
    card.show();
    QObject::connect(&card, &QPushButton::clicked, &card, [&card] { card.setText(card.text() + "x"); });
    std::vector<double> clicks;
    for (int i = 0; i < kCardCount + 2; ++i)
        clicks.push_back(timeClick(&card, painted(&card)));
    figures.emplace_back("click_ms", median(clicks));
    figures.emplace_back("click_max_ms", *std::max_element(clicks.begin(), clicks.end()));
    figures.emplace_back("idle_cpu_pct", idleCpuPercent(idleMs));
    timeResizes(board, figures);
    return figures;
}

int usage()
{
    std::fprintf(stderr, "usage: window_bench game CARD_SET_FILE IDLE_MS | window_bench bare IDLE_MS\n");
    return 2;
}

}  // namespace
}  // namespace numorika::bench

int main(int argc, char* argv[])
{
    using namespace numorika::bench;
    numorika::bench::BenchApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "game" && argc == 4) {
        numorika::setUpApplication(app);
        GameRun game(argv[2], std::atoi(argv[3]));
        print(game.run());
        return 0;
    }
    if (mode == "bare" && argc == 3) {
        print(runBare(std::atoi(argv[2])));
        return 0;
    }
    return usage();
}
