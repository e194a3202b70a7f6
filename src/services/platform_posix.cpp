// The platform's calls on Linux and the other POSIX systems.
#include "services/platform.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace numorika::platform {
namespace {

// The pipe a request to end is written to: [0] read by the game, [1] written
// by the signal handler, the one thing a handler may safely do.
int endRequestPipe[2] = {-1, -1};

// Runs inside a signal handler. errno is saved and restored so the interrupted code sees its own
// value.
void noteEndRequest(int)
{
    const int savedErrno = errno;
    const char request = 1;
    // A failed write, such as on a pipe full of unread requests, is ignored: one waiting byte
    // already wakes the game.
    [[maybe_unused]] const ssize_t written = ::write(endRequestPipe[1], &request, 1);
    errno = savedErrno;
}

}  // namespace

std::FILE* openPlainFileForReading(const std::filesystem::path& path)
{
    struct stat info;
    // Checking first means a FIFO or a device is never opened.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    // O_NONBLOCK makes the open return at once even if the path became a FIFO after the stat.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    // fstat checks the file that was actually opened, which catches a swap between stat and open.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    std::FILE* file = ::fdopen(fd, "rb");
    // When fdopen fails, the descriptor is still open and must be closed here.
    if (!file)
        ::close(fd);
    return file;
}

std::optional<FileIdentity> plainFileIdentity(const std::filesystem::path& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    // Device and inode together name one file, so hard links and paths through linked folders
    // compare equal.
    return FileIdentity{info.st_dev, info.st_ino};
}

bool syncFileToDisk(int handle)
{
    return ::fsync(handle) == 0;
}

void syncFolderToDisk(const std::filesystem::path& folder)
{
    // An empty folder, as parent_path gives for a bare file name, means the current directory.
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

int catchEndRequests()
{
    // Later calls return the same read end without installing the handlers again.
    if (endRequestPipe[0] >= 0)
        return endRequestPipe[0];
    // The handler's write therefore never stalls on a full pipe, and the read loop in
    // takeEndRequests stops once the pipe is empty.
    if (::pipe2(endRequestPipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return -1;
    struct sigaction action {};
    action.sa_handler = noteEndRequest;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by these signals resume instead of failing with EINTR.
    action.sa_flags = SA_RESTART;
    for (const int request : {SIGTERM, SIGINT, SIGHUP})
        ::sigaction(request, &action, nullptr);
    return endRequestPipe[0];
}

bool takeEndRequests(int handle)
{
    bool taken = false;
    char requests[16];
    // Reads until the pipe is empty, so several signals that arrive before the game looks count as
    // a single request.
    while (::read(handle, requests, sizeof requests) > 0)
        taken = true;
    return taken;
}

}  // namespace numorika::platform
