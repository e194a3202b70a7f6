// What a card-set author is told about a set: its traps, and its items with
// the invisible characters shown.
#pragma once

#include "cards/card_set_reader.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numorika {

// The text with line breaks, tabs, blanks and full-width blanks made visible.
std::string withInvisiblesShown(const std::string& text);

// Warnings about a set that was read from path: items that begin with a
// line break, end markers that are not recognised, a set without an end
// marker, and text after the title.
std::vector<std::string> cardSetWarnings(const CardSetFile& cards, const std::filesystem::path& path);

}  // namespace numorika
