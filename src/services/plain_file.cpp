#include "services/plain_file.h"

#include <algorithm>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numorika {

PlainFile openPlainFile(const std::filesystem::path& path)
{
    struct stat info;
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return nullptr;
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return nullptr;
    }
    PlainFile file(::fdopen(fd, "rb"));
    if (!file)
        ::close(fd);
    return file;
}

std::optional<std::string> readPlainFile(const std::filesystem::path& path, std::size_t atMost)
{
    const PlainFile file = openPlainFile(path);
    if (!file)
        return std::nullopt;
    std::string bytes;
    char buffer[65536];
    while (bytes.size() < atMost) {
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, atMost - bytes.size()), file.get());
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

}  // namespace numorika
