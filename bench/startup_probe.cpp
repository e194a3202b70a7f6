// Starts a program and reports how long it took until its first top-level
// window was mapped on the X server, and then painted, and its peak memory.
//
//   startup_probe SETTLE_MS PROGRAM [ARGS...]
//
// Prints one line of name=value figures:
//   map_ms       from just before the program is started to the MapNotify of
//                its first window on the root window
//   frame_ms     the same to the first drawing into a mapped window (the X
//                server's Damage extension): what a player first sees of the
//                window's content. A window that lays its text out before it
//                shows pays for its fonts before its map; one that does it at
//                its first paint pays after; both pay before this.
//   map_peak_kb  the program's peak resident size (VmHWM, its own, without
//                this probe) when that window was mapped, and frame_peak_kb
//                when it was painted
//   peak_kb      the same SETTLE_MS later, so that whatever it loads after
//                its first frame counts too; then the program is ended
//   font_kb      of that, the font files' pages in memory
//   map_cpu_ms   processor time the program's threads had run when its window
//                was mapped, and map_queue_ms the time they were ready to run
//                but waited for a core (the scheduler's own figures);
//                frame_cpu_ms and frame_queue_ms the same at the first drawing
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <dirent.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGiveUpMilliseconds = 20000;

long kilobytesAfter(const std::string& line, std::size_t prefixLength)
{
    return std::strtol(line.c_str() + prefixLength, nullptr, 10);
}

long peakKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmHWM:"))
            return kilobytesAfter(line, 6);
    return -1;
}

bool isFontFile(const std::string& mappingLine)
{
    for (const char* suffix : {".ttc", ".ttf", ".otf"})
        if (mappingLine.ends_with(suffix))
            return true;
    return false;
}

// Resident kilobytes of the font files the program has mapped.
long fontKilobytes(pid_t pid)
{
    std::ifstream smaps("/proc/" + std::to_string(pid) + "/smaps");
    long total = 0;
    bool inFont = false;
    for (std::string line; std::getline(smaps, line);) {
        if (line.find('-') < line.find(' '))  // a mapping's first line: "start-end perms ..."
            inFont = isFontFile(line);
        else if (inFont && line.starts_with("Rss:"))
            total += kilobytesAfter(line, 4);
    }
    return total;
}

struct SchedulerTimes {
    double runMilliseconds = 0;
    double queuedMilliseconds = 0;
};

// Summed over the program's threads alive now: /proc/PID/task/TID/schedstat
// holds "run-ns queued-ns slices".
SchedulerTimes schedulerTimes(pid_t pid)
{
    SchedulerTimes times;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* directory = opendir(tasks.c_str());
    if (!directory)
        return times;
    while (const dirent* entry = readdir(directory)) {
        if (entry->d_name[0] == '.')
            continue;
        std::ifstream schedstat(tasks + "/" + entry->d_name + "/schedstat");
        double runNanoseconds = 0, queuedNanoseconds = 0;
        if (schedstat >> runNanoseconds >> queuedNanoseconds) {
            times.runMilliseconds += runNanoseconds / 1e6;
            times.queuedMilliseconds += queuedNanoseconds / 1e6;
        }
    }
    closedir(directory);
    return times;
}

struct FirstFrame {
    std::optional<Clock::time_point> mapped;
    std::optional<Clock::time_point> painted;
    long mapPeakKilobytes = -1;
    SchedulerTimes atMap;
    long framePeakKilobytes = -1;
    SchedulerTimes atFrame;
};

// A window may be gone before its damage is asked for: not an error here.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// Watches the top-level windows from their creation, so that no drawing into
// them can come before the damage that reports it, until one of them is mapped
// and drawn into; gives up after a while.
FirstFrame waitForFirstFrame(Display* display, Window root, int damageEvent, pid_t pid)
{
    FirstFrame frame;
    std::set<Window> mappedWindows;
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kGiveUpMilliseconds);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root)
                XDamageCreate(display, event.xcreatewindow.window, XDamageReportNonEmpty);
            else if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect) {
                if (!frame.mapped) {
                    frame.mapped = Clock::now();
                    frame.mapPeakKilobytes = peakKilobytes(pid);
                    frame.atMap = schedulerTimes(pid);
                }
                mappedWindows.insert(event.xmap.window);
            } else if (event.type == damageEvent + XDamageNotify &&
                       mappedWindows.contains(reinterpret_cast<XDamageNotifyEvent&>(event).drawable)) {
                frame.painted = Clock::now();
                frame.framePeakKilobytes = peakKilobytes(pid);
                frame.atFrame = schedulerTimes(pid);
                return frame;
            }
        }
        poll(&connection, 1, 10);
    }
    return frame;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    const int settleMilliseconds = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "startup_probe: the X server has no Damage extension\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror("startup_probe: spawn");
        return 2;
    }
    const FirstFrame frame = waitForFirstFrame(display, root, damageEvent, pid);
    if (frame.painted)
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds));
    const long peak = peakKilobytes(pid);
    const long fonts = fontKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!frame.painted) {
        std::fprintf(stderr, "startup_probe: %s mapped and painted no window\n", argv[2]);
        return 1;
    }
    const auto since = [start](Clock::time_point then) {
        return std::chrono::duration<double, std::milli>(then - start).count();
    };
    std::printf("map_ms=%.3f frame_ms=%.3f map_peak_kb=%ld frame_peak_kb=%ld peak_kb=%ld font_kb=%ld "
                "map_cpu_ms=%.3f map_queue_ms=%.3f frame_cpu_ms=%.3f frame_queue_ms=%.3f\n",
                since(*frame.mapped), since(*frame.painted), frame.mapPeakKilobytes, frame.framePeakKilobytes,
                peak, fonts, frame.atMap.runMilliseconds, frame.atMap.queuedMilliseconds,
                frame.atFrame.runMilliseconds, frame.atFrame.queuedMilliseconds);
    return 0;
}
