// Reads card-set files: delimited items in pairs, closed by "end" and a title.
#pragma once

#include "cards/card_set.h"
#include "services/text_file_reader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

// What a card-set file holds, as read.
struct CardSetFile {
    TextEncoding encoding = TextEncoding::Cp932;  // code page 932 when only ASCII was read
    ItemTable items;
    int itemsRead = 0;   // items[0 .. itemsRead - 1] came from the file
    int titleIndex = 0;  // 0 when the set has no end marker
    std::optional<std::string> title;
};

enum class CardSetError {
    CannotOpen,        // missing, a folder, or no permission
    NotText,           // bytes that are no text in the file's encoding, or a NUL
    MissingDelimiter,  // the last item has no delimiter after it
    OddEndMarker,      // "end" stands after an odd number of card items
    NoEndMarker,       // fewer than 32 items and no end marker
};

struct CardSetReading {
    std::optional<CardSetFile> cards;  // set when the file was read
    CardSetError error = CardSetError::CannotOpen;
};

bool isDelimiter(char32_t c);
bool isEndMarker(const std::string& item);

// Reads a set from the characters the reader hands out, and no further than
// the title's delimiter.
CardSetReading readCardSet(TextFileReader& reader);

// Reads a set from a file, its encoding settled by the text (see
// TextFileReader).
CardSetReading readCardSetFile(const std::filesystem::path& path);

// One plain sentence saying why a file could not be read as cards.
std::string describe(CardSetError error);

// Makes the set that was read the game's set. A set without an end marker
// has no title.
void adoptCardSet(CardSet& set, const CardSetFile& file);

}  // namespace numorika
