#include "services/current_directory.h"

#include <filesystem>

namespace numorika {

std::string currentDirectory()
{
    std::string path = std::filesystem::current_path().string();
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace numorika
