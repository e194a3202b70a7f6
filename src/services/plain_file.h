// Opening the player's files without waiting on them.
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace numorika {

struct ClosePlainFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using PlainFile = std::unique_ptr<std::FILE, ClosePlainFile>;

// Opens path for reading only when it is a plain file. A named pipe or a
// device could keep the reader waiting for ever, so they are never opened;
// the open itself does not wait either, and what it opened is looked at
// again in case the file was swapped in between. Nothing when the path is no
// plain file or cannot be read.
PlainFile openPlainFile(const std::filesystem::path& path);

// The bytes of a plain file (see openPlainFile), atMost of them at most.
// Nothing when it cannot be opened or read.
std::optional<std::string> readPlainFile(const std::filesystem::path& path,
                                         std::size_t atMost = std::string::npos);

}  // namespace numorika
