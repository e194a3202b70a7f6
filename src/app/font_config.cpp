#include "app/font_config.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

namespace numorika {

std::vector<std::filesystem::path> fontFoldersIn(std::string_view config)
{
    constexpr std::string_view open = "<dir>";
    constexpr std::string_view close = "</dir>";
    std::vector<std::filesystem::path> folders;
    for (std::size_t at = config.find(open); at != std::string_view::npos; at = config.find(open, at)) {
        at += open.size();
        const std::size_t end = config.find(close, at);
        if (end == std::string_view::npos)
            break;
        folders.emplace_back(config.substr(at, end - at));
        at = end + close.size();
    }
    return folders;
}

bool fontConfigUsable(std::string_view config)
{
    const std::vector<std::filesystem::path> folders = fontFoldersIn(config);
    if (folders.empty())
        return false;
    for (const std::filesystem::path& folder : folders) {
        std::error_code error;
        if (!std::filesystem::is_directory(folder, error))
            return false;
    }
    return true;
}

bool useGameFontConfig(const std::filesystem::path& configFile)
{
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"))
        return false;
    std::ifstream file(configFile);
    if (!file)
        return false;
    const std::string config{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!fontConfigUsable(config))
        return false;
    return setenv("FONTCONFIG_FILE", configFile.c_str(), 1) == 0;
}

}  // namespace numorika
