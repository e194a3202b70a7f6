/*
 * Reads files through the platform's plain-file open, which never waits. The FILE is held in an
 * owning pointer that closes it.
 */
#include "services/plain_file.h"

#include "services/platform.h"

#include <algorithm>

namespace numorika {

PlainFile openPlainFile(const std::filesystem::path& path)
{
    return PlainFile(platform::openPlainFileForReading(path));
}

std::optional<std::string> readPlainFile(const std::filesystem::path& path, std::size_t atMost)
{
    const PlainFile file = openPlainFile(path);
    if (!file)
        return std::nullopt;
    std::string bytes;
    // Each read asks only for what atMost still allows, so the result never holds more than atMost
    // bytes. With the default npos, each read takes the whole buffer.
    char buffer[65536];
    while (bytes.size() < atMost) {
        const std::size_t got = std::fread(buffer, 1, std::min(sizeof buffer, atMost - bytes.size()), file.get());
        // Zero bytes means either the end of the file or an error; ferror below tells the two
        // apart.
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    // A read error drops what was read so far, so no partial file is returned.
    if (std::ferror(file.get()))
        return std::nullopt;
    return bytes;
}

}  // namespace numorika
