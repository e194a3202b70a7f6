// Writing a file anew without ever leaving it half written.
#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace numorika {

// Puts bytes in the file at path. They go to a new file beside it first,
// which takes the old one's place only once every byte is on the disk, with
// the old file's permissions. When anything fails, the old file stays as it
// was, no new file is left behind, and the error says what failed.
std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace numorika
