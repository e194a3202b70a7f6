#include "app/font_config.h"

#include <fontconfig/fontconfig.h>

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

namespace {

// Makes configFile fontconfig's set-up for this process, read as fontconfig
// reads FONTCONFIG_FILE at its first use, but without the rest of that first
// use: fontconfig then also parses every rule file in the system's template
// folder (some forty, a fifth of the title window's first frame) only to list
// the rules there, which the game never asks for.
bool makeCurrent(const std::filesystem::path& configFile)
{
    FcConfig* config = FcConfigCreate();
    if (!config)
        return false;
    const bool current =
        FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(configFile.c_str()), FcTrue) &&
        FcConfigSetCurrent(config);
    // The current set-up holds a reference of its own.
    FcConfigDestroy(config);
    return current;
}

}  // namespace

bool useGameFontConfig(const std::filesystem::path& configFile)
{
    if (std::getenv("FONTCONFIG_FILE") || std::getenv("FONTCONFIG_PATH"))
        return false;
    std::ifstream file(configFile);
    if (!file)
        return false;
    const std::string config{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    if (!fontConfigUsable(config) || !makeCurrent(configFile))
        return false;
    // Read again from the same file should fontconfig start afresh.
    return setenv("FONTCONFIG_FILE", configFile.c_str(), 1) == 0;
}

}  // namespace numorika
