// Times the game's windows on a real X server, and the processor time of a
// whole game:
//
//   window_bench game CARD_SET_FILE IDLE_MS
//   window_bench bare IDLE_MS
//   window_bench voice CARD_SET_FILE LOUD_WAV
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
//                 a turn, until their timers fire, in % of that wall time
//                 (game only)
//   pause_proc_cpu_pct the same for the whole program, sound thread included
//   game_cpu_ms   processor time of the whole game, first click to last
//   game_wall_ms  wall time of the whole game
//   nomotion_pause_cpu_pct, nomotion_pause_proc_cpu_pct, nomotion_game_cpu_ms,
//   nomotion_game_wall_ms the same for a second game on the board opened again,
//                 with the cards' movement switched off (game only)
//   resize_ms     median over a few rounds of sizes: the board (game: open,
//                 its cards face up) resized -> painted at its new size
//   resize_max_ms the slowest of those resizes
//
// "voice" reads CARD_SET_FILE with the cards read aloud and an empty speech
// cache ($XDG_CACHE_HOME), opens a board of 20 and plays while the set's
// words are made in the background; then, every word made, plays as many
// clicks again as the baseline; then clicks a card again and again and
// listens on the default audio input (the sound server's monitor of its
// output); then, as the baseline of that, plays LOUD_WAV (loud from its first
// sample) as a cue, again and again. The card cue should be silent (a silent
// snd011.wav in the current folder), so that the first sound heard is the
// words:
//
//   words_made_s        the set read -> every card's words in the cache
//   words_click_ms      median over the clicks meanwhile: card -> face painted
//   words_click_max_ms  the slowest of those clicks
//   words_clicks        how many clicks that was
//   words_loop_late_ms  meanwhile, the most a 5 ms timer of the game's
//                       thread fired late: how long that thread was held
//   made_click_ms       the same clicks once every word is made (baseline)
//   made_click_max_ms   the slowest of those
//   made_loop_late_ms   the same timer meanwhile
//   first_sample_ms     median: card clicked -> first sound of its words heard
//   first_sample_max_ms the slowest of those
//   cue_sample_ms       median: LOUD_WAV played as a cue -> first sound heard
//   cue_sample_max_ms   the slowest of those
#include "board/board.h"
#include "app/application.h"
#include "widgets/controls.h"
#include "app/data_paths.h"
#include "app/kept_records.h"
#include "app/sound_plugin_loader.h"
#include "services/process_end.h"
#include "speech/card_voice.h"
#include "speech/speech_cache.h"
#include "speech/spoken_words.h"
#include "dialogs/dialogs.h"
#include "title_window/title_window.h"

#include <QApplication>
#include <QAudioSource>
#include <QEventLoop>
#include <QMediaDevices>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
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
// Notes the time when the pause's timer fires, before the game ends the turn.
class TimerFired final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Timer && !at) {
            at = Clock::now();
            threadCpuSeconds = cpuSeconds(RUSAGE_THREAD);
            processCpuSeconds = cpuSeconds(RUSAGE_SELF);
        }
        return false;
    }
    std::optional<Clock::time_point> at;
    double threadCpuSeconds = 0;
    double processCpuSeconds = 0;
};

struct PauseTimes {
    double wallSeconds = 0;
    double threadCpuSeconds = 0;
    double processCpuSeconds = 0;

    // Waits, in the event loop as the game does, for the board's pause to
    // end; counts the wait up to its timer firing, not the end of the turn
    // drawn after it.
    void waitOut(BoardWindow& board)
    {
        if (!board.board().isPausing())
            return;
        auto* timer = board.findChild<QTimer*>("pauseTimer");
        TimerFired fired;
        timer->installEventFilter(&fired);
        const double threadBefore = cpuSeconds(RUSAGE_THREAD);
        const double processBefore = cpuSeconds(RUSAGE_SELF);
        const Clock::time_point start = Clock::now();
        QEventLoop loop;
        QObject::connect(timer, &QTimer::timeout, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        loop.exec();
        timer->removeEventFilter(&fired);
        wallSeconds += millisecondsSince(start, *fired.at) / 1000;
        threadCpuSeconds += fired.threadCpuSeconds - threadBefore;
        processCpuSeconds += fired.processCpuSeconds - processBefore;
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
          title_({settings_, dialogs_, clock_, random_, cues_, keptRecords_}),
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
        // Again, with the cards still: the pauses with nothing moving in them.
        settings_.motion = false;
        figures_.emplace_back("board_again_ms", timeClick(control(&title_, "startButton"), newWindowExposed(&title_)));
        BoardWindow& boardAgain = *title_.board();
        QTest::mouseClick(control(&boardAgain, "dealButton"), Qt::LeftButton);
        QTest::qWait(kSettleMs);
        play(boardAgain, "nomotion_");
        return figures_;
    }

private:
    // Clicks each card once its turn may come, as a player does: after the
    // pause of the turn before.
    void play(BoardWindow& board, const std::string& prefix = {})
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
        if (prefix.empty()) {
            figures_.emplace_back("click_ms", median(clicks));
            figures_.emplace_back("click_max_ms", *std::max_element(clicks.begin(), clicks.end()));
        }
        figures_.emplace_back(prefix + "pause_cpu_pct", 100 * pauses.threadCpuSeconds / pauses.wallSeconds);
        figures_.emplace_back(prefix + "pause_proc_cpu_pct", 100 * pauses.processCpuSeconds / pauses.wallSeconds);
        figures_.emplace_back(prefix + "game_cpu_ms", 1000 * (cpuSeconds(RUSAGE_SELF) - cpuBefore));
        figures_.emplace_back(prefix + "game_wall_ms", millisecondsSince(start, Clock::now()));
    }

    GameSettings settings_;
    ScriptedDialogs dialogs_;
    SteadyClock clock_;
    ClockSeededRandom random_;
    SoundPluginOutput sound_;
    CuePlayer cues_;
    RecordBook records_;
    KeptRecords keptRecords_{records_, dialogs_};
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

// ---- the cards read aloud ----

// Listens on the default audio input, and tells when sound first comes
// after being armed. It listens on a thread of its own: Qt reads the input
// only so fast, a buffer at a time, and on the game's busy thread what it
// heard would fall further and further behind.
class Listener {
public:
    Listener() : thread_(QThread::create([this] { listen(); }))
    {
        thread_->start();
        std::unique_lock lock(mutex_);
        if (!started_.wait_for(lock, kGiveUp, [this] { return listening_.has_value(); }) || !*listening_)
            qFatal("window_bench: nothing to listen on");
    }

    ~Listener()
    {
        thread_->quit();
        thread_->wait();
    }

    void arm()
    {
        const std::lock_guard lock(mutex_);
        heardAt_.reset();
    }

    std::optional<Clock::time_point> heardAt() const
    {
        const std::lock_guard lock(mutex_);
        return heardAt_;
    }

private:
    // Louder than the voice's lead-in before its words.
    static constexpr int kLoud = 32768 / 50;

    void listen()
    {
        // At the sink's own rate: resampling the input would delay it.
        constexpr int kRate = 44100;
        QAudioFormat format;
        format.setSampleRate(kRate);
        format.setChannelCount(1);
        format.setSampleFormat(QAudioFormat::Int16);
        QAudioSource source(QMediaDevices::defaultAudioInput(), format);
        source.setBufferSize(kRate / 200 * 2);  // 5 ms
        QIODevice* input = source.start();
        if (input)
            QObject::connect(input, &QIODevice::readyRead, [this, input] { hear(input->readAll()); });
        {
            const std::lock_guard lock(mutex_);
            listening_ = input != nullptr;
        }
        started_.notify_one();
        if (input)
            QEventLoop().exec();  // until the thread is told to quit
    }

    void hear(const QByteArray& bytes)
    {
        const Clock::time_point now = Clock::now();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const std::lock_guard lock(mutex_);
        for (qsizetype i = 0; i < bytes.size() / 2 && !heardAt_; ++i)
            if (std::abs(int(samples[i])) > kLoud)
                heardAt_ = now;
    }

    mutable std::mutex mutex_;
    std::condition_variable started_;
    std::optional<bool> listening_;
    std::optional<Clock::time_point> heardAt_;
    std::unique_ptr<QThread> thread_;
};

// The most a timer of kTickMs fired late while this lived: how long the
// thread's events were held up.
class EventLoopWatch {
public:
    EventLoopWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] { tick(); });
        timer_.start(kTickMs);
    }

    double worstLateMs() const { return worstLateMs_; }

private:
    static constexpr int kTickMs = 5;

    void tick()
    {
        const Clock::time_point now = Clock::now();
        worstLateMs_ = std::max(worstLateMs_, millisecondsSince(lastTick_, now) - kTickMs);
        lastTick_ = now;
    }

    QTimer timer_;
    Clock::time_point lastTick_ = Clock::now();
    double worstLateMs_ = 0;
};

class VoiceRun {
public:
    VoiceRun(const std::string& cardSet, std::string loudWav)
        : loudWav_(std::move(loudWav)),
          dialogs_(cardSet),
          engine_(gameSpeechEngine()),
          // A teacher's set: its words made into the cache, none of the game's.
          sound_(gameSoundPluginPath(), gameSoundsDir(), engine_, SpeechFolders{{}, speechCacheDir()}),
          cues_(sound_),
          voice_(sound_, missingForSpeech(engine_), true),
          title_({settings_, dialogs_, clock_, random_, cues_, keptRecords_, &voice_})
    {
        if (voice_.missing() != MissingForSpeech::Nothing)
            qFatal("window_bench: no engine or voice to read the cards with");
    }

    Figures run()
    {
        showAndWait(title_);
        std::vector<std::string> sounds = cuePathsInCurrentDirectory();
        sounds.push_back(loudWav_);
        sound_.load(sounds);
        Listener listener;
        QTest::qWait(kFreshSinkMs);
        QTest::mouseClick(control(&title_, "fileButton"), Qt::LeftButton);
        const Clock::time_point read = Clock::now();
        QTest::mouseClick(control(&title_, QStringLiteral("countButton%1").arg(kLargestCount)), Qt::LeftButton);
        QTest::mouseClick(control(&title_, "startButton"), Qt::LeftButton);
        BoardWindow& board = *title_.board();
        showAndWait(board);
        QTest::mouseClick(control(&board, "dealButton"), Qt::LeftButton);
        const std::size_t clicksWhileMade =
            clicksUntil("words", board, [this](std::size_t) { return everyWordMade(); });
        figures_.emplace_back("words_made_s", millisecondsSince(read, Clock::now()) / 1000);
        figures_.emplace_back("words_clicks", double(clicksWhileMade));
        clicksUntil("made", board, [&](std::size_t clicks) { return clicks >= clicksWhileMade; });
        timeFirstSamples(board, listener);
        return figures_;
    }

private:
    static constexpr int kLargestCount = 20;
    static constexpr int kFreshSinkMs = 2500;  // a fresh null sink swallows its first seconds
    static constexpr int kClickGapMs = 100;
    static constexpr int kWordsMs = 2000;      // long enough for any card's words to end
    static constexpr int kCueMs = 1000;        // long enough for the loud cue to end
    static constexpr int kFirstSampleRounds = 7;
    static constexpr auto kWordsGiveUp = std::chrono::minutes(1);

    bool everyWordMade() const
    {
        const int items = settings_.cards.titleIndex - 1;
        for (int i = 0; i < items; ++i)
            if (!std::filesystem::exists(speechFile(speechCacheDir(), engine_, spokenWords(settings_.cards.items[i]))))
                return false;
        return true;
    }

    // Clicks the cards as a player does, a click every kClickGapMs after the
    // pause of the turn before, until done: the figures named so of each
    // click's time to the face painted and of the game's thread held up
    // meanwhile. Tells how many clicks it took.
    std::size_t clicksUntil(const std::string& name, BoardWindow& board,
                            const std::function<bool(std::size_t clicks)>& done)
    {
        std::vector<double> clicks;
        PauseTimes pauses;
        EventLoopWatch watch;
        const Clock::time_point start = Clock::now();
        for (int slot = 0; !done(clicks.size()); slot = (slot + 1) % kLargestCount) {
            if (!board.card(slot)->isVisible())
                continue;
            clicks.push_back(timeClick(board.card(slot), painted(board.card(slot))));
            pauses.waitOut(board);
            QTest::qWait(kClickGapMs);
            if (board.board().winShown())
                QTest::mouseClick(control(&board, "dealButton"), Qt::LeftButton);
            if (Clock::now() - start > kWordsGiveUp)
                qFatal("window_bench: the words were not made in a minute");
        }
        figures_.emplace_back(name + "_click_ms", median(clicks));
        const double slowest = clicks.empty() ? 0 : *std::max_element(clicks.begin(), clicks.end());
        figures_.emplace_back(name + "_click_max_ms", slowest);
        figures_.emplace_back(name + "_loop_late_ms", watch.worstLateMs());
        return clicks.size();
    }

    // Card after card clicked, each once its words before have ended: their
    // words are all in the cache. Then the baseline: the loud cue played as
    // the game plays a card's cue.
    void timeFirstSamples(BoardWindow& board, Listener& listener)
    {
        QTest::qWait(kWordsMs);
        QTest::mouseClick(control(&board, "dealButton"), Qt::LeftButton);
        PauseTimes pauses;
        const bool heard = timeFirstSounds("first_sample", listener, [&] {
            QTest::mouseClick(board.card(nextCardToTurn(board.board())), Qt::LeftButton);
            QTest::qWait(kWordsMs);
            pauses.waitOut(board);
        });
        if (heard)
            timeFirstSounds("cue_sample", listener, [this] {
                sound_.play(loudWav_);
                QTest::qWait(kCueMs);
            });
    }

    // Makes a sound kFirstSampleRounds times: the figures named so of the
    // time to its first sample heard. False when one was not heard at all.
    bool timeFirstSounds(const std::string& name, Listener& listener, const std::function<void()>& makeSound)
    {
        std::vector<double> times;
        for (int round = 0; round < kFirstSampleRounds; ++round) {
            listener.arm();
            const Clock::time_point start = Clock::now();
            makeSound();
            if (!listener.heardAt()) {
                std::fprintf(stderr, "window_bench: %s: nothing heard on the audio input\n", name.c_str());
                return false;
            }
            times.push_back(millisecondsSince(start, *listener.heardAt()));
        }
        figures_.emplace_back(name + "_ms", median(times));
        figures_.emplace_back(name + "_max_ms", *std::max_element(times.begin(), times.end()));
        return true;
    }

    // The first card on the table that is not the turn's first card.
    static int nextCardToTurn(const Board& board)
    {
        for (int slot = 0; slot < kLargestCount; ++slot)
            if (board.slot(slot).visible && board.firstPick() != slot)
                return slot;
        qFatal("window_bench: no card left to turn");
    }

    std::string loudWav_;
    GameSettings settings_;
    ScriptedDialogs dialogs_;
    SteadyClock clock_;
    ClockSeededRandom random_;
    SpeechEngine engine_;
    SoundPluginOutput sound_;
    CuePlayer cues_;
    CardVoice voice_;
    RecordBook records_;
    KeptRecords keptRecords_{records_, dialogs_};
    TitleWindow title_;
    Figures figures_;
};

int usage()
{
    std::fprintf(stderr, "usage: window_bench game CARD_SET_FILE IDLE_MS | window_bench bare IDLE_MS"
                         " | window_bench voice CARD_SET_FILE LOUD_WAV\n");
    return 2;
}

// Runs the benchmark of the command line; its application is closed when
// this returns.
int runBench(int argc, char* argv[])
{
    BenchApplication app(argc, argv);
    const std::string mode = argc > 1 ? argv[1] : "";
    // The game's own fontconfig set-up, as the game reads it.
    if (mode == "game" || mode == "voice")
        numorika::useGameFonts();
    if (mode == "game" && argc == 4) {
        numorika::setUpApplication(app);
        GameRun game(argv[2], std::atoi(argv[3]));
        print(game.run());
        return 0;
    }
    if (mode == "voice" && argc == 4) {
        numorika::setUpApplication(app);
        VoiceRun voice(argv[2], argv[3]);
        print(voice.run());
        return 0;
    }
    if (mode == "bare" && argc == 3) {
        print(runBare(std::atoi(argv[2])));
        return 0;
    }
    return usage();
}

}  // namespace
}  // namespace numorika::bench

// Ends as the game does, after its sound.
int main(int argc, char* argv[])
{
    numorika::endProcessWithoutLibraryTeardown(numorika::bench::runBench(argc, argv));
}
