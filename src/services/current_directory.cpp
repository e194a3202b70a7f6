/*
 * Gives the current directory as text, with no trailing slash.
 */
#include "services/current_directory.h"

#include <filesystem>

namespace numorika {

std::optional<std::string> currentDirectory()
{
    std::error_code error;
    // The error_code overload turns a removed folder into an error here instead of throwing
    // filesystem_error.
    std::string path = std::filesystem::current_path(error).string();
    if (error)
        return std::nullopt;
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace numorika
