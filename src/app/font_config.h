// The game's own fontconfig set-up (share/numorika/fonts.conf, written when
// the game is built): only the folders of the fonts the game shows. Qt reads
// fontconfig's whole set-up before the first text is drawn, and sorts every
// installed font each time it looks for a fallback; with the game's own the
// title window's first frame costs no more than two labels of kana.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace numorika {

// The font folders named by the <dir> elements of a fontconfig file.
std::vector<std::filesystem::path> fontFoldersIn(std::string_view config);

// Whether the set-up in config can stand in for the system's: it names font
// folders and every one of them is there (fonts removed since the game was
// built leave the system's set-up, with whatever fonts it has).
bool fontConfigUsable(std::string_view config);

// Makes configFile fontconfig's set-up, before Qt looks up its first font,
// when the file is usable and the player has chosen no set-up of their own
// (FONTCONFIG_FILE or FONTCONFIG_PATH). True when the game's is used.
bool useGameFontConfig(const std::filesystem::path& configFile);

}  // namespace numorika
