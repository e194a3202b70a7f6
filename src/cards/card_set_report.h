// What a card-set author is told about a set: its traps, and its items with
// the invisible characters shown.
#pragma once

#include "cards/card_set_reader.h"

#include <string>
#include <vector>

namespace numorika {

// The text with line breaks, tabs, blanks and full-width blanks made visible.
std::string withInvisiblesShown(const std::string& text);

// Warnings about a set that was read from source: items that begin with a
// line break, end markers that are not recognised, a set without an end
// marker, text after the title, and a set read as code page 932 that would
// read as UTF-8 too. The source is read again from its start.
std::vector<std::string> cardSetWarnings(const CardSetFile& cards, ByteSource& source);

}  // namespace numorika
