#include "services/file_replacement.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace numorika {
namespace {

std::error_code lastError()
{
    return {errno, std::generic_category()};
}

std::error_code writeAll(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR)
            return lastError();
        if (written > 0)
            bytes.remove_prefix(std::size_t(written));
    }
    return {};
}

// The old file's permissions, or those a new file gets under the umask.
mode_t permissionsFor(const std::filesystem::path& path)
{
    struct stat old;
    if (stat(path.c_str(), &old) == 0)
        return old.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::error_code writeNewFile(int fd, std::string_view bytes, mode_t permissions, SyncFile sync)
{
    std::error_code error = writeAll(fd, bytes);
    if (!error && fchmod(fd, permissions) != 0)
        error = lastError();
    if (!error && sync(fd) != 0)
        error = lastError();
    if (close(fd) != 0 && !error)
        error = lastError();
    return error;
}

// So that the rename itself survives a power cut.
void syncFolder(const std::filesystem::path& folder)
{
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        fsync(fd);
        close(fd);
    }
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    return replaceFile(path, bytes, fsync);
}

std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes, SyncFile sync)
{
    std::string newFile = path.string() + ".XXXXXX";
    const int fd = mkstemp(newFile.data());
    if (fd < 0)
        return lastError();
    std::error_code error = writeNewFile(fd, bytes, permissionsFor(path), sync);
    if (!error && rename(newFile.c_str(), path.c_str()) != 0)
        error = lastError();
    if (error) {
        unlink(newFile.c_str());
        return error;
    }
    syncFolder(path.parent_path());
    return {};
}

}  // namespace numorika
