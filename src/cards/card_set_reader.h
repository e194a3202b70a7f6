// Reads card-set files: delimited items in pairs, closed by "end" and a title.
#pragma once

#include "cards/card_set.h"
#include "platform/text_file_reader.h"

#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

// What a card-set file holds, as read.
struct CardSetFile {
    TextEncoding encoding = TextEncoding::Cp932;  // code page 932 when only ASCII was read
    ItemTable CardText;
    ItemTable PairKey;
    int itemsRead = 0;   // CardText[0 .. itemsRead - 1] came from the file
    int TitleIndex = 0;  // 0 when the set has no end marker
    std::optional<std::string> SetTitle;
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

// Puts a set that was read into the shared values. The title changes only
// when the set has one.
void adoptCardSet(Module1& shared, const CardSetFile& cards);

}  // namespace numorika
