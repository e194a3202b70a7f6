// Starts a program and reports how long it took until its first top-level
// window was mapped on the X server, and its peak memory.
//
//   startup_probe SETTLE_MS PROGRAM [ARGS...]
//
// Prints one line of name=value figures:
//   map_ms       from just before the program is started to the MapNotify of
//                its first window on the root window
//   map_peak_kb  the program's peak resident size (VmHWM, its own, without
//                this probe) when that window was mapped
//   peak_kb      the same SETTLE_MS later, so that whatever it loads after
//                its first frame counts too; then the program is ended
//   font_kb      of that, the font files' pages in memory
#include <X11/Xlib.h>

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
#include <string>
#include <thread>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kGiveUpMilliseconds = 20000;

// Waits for a top-level window to be mapped; nothing when the wait gives up.
std::optional<Clock::time_point> waitForFirstMap(Display* display, Window root)
{
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(kGiveUpMilliseconds);
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && event.xmap.event == root && !event.xmap.override_redirect)
                return Clock::now();
        }
        poll(&connection, 1, 10);
    }
    return std::nullopt;
}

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
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const Clock::time_point start = Clock::now();
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) {
        std::perror("startup_probe: spawn");
        return 2;
    }
    const std::optional<Clock::time_point> mapped = waitForFirstMap(display, root);
    const long peakAtMap = peakKilobytes(pid);
    if (mapped)
        std::this_thread::sleep_for(std::chrono::milliseconds(settleMilliseconds));
    const long peak = peakKilobytes(pid);
    const long fonts = fontKilobytes(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    XCloseDisplay(display);
    if (!mapped) {
        std::fprintf(stderr, "startup_probe: %s mapped no window\n", argv[2]);
        return 1;
    }
    std::printf("map_ms=%.3f map_peak_kb=%ld peak_kb=%ld font_kb=%ld\n",
                std::chrono::duration<double, std::milli>(*mapped - start).count(), peakAtMap, peak, fonts);
    return 0;
}
