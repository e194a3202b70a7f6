// Reads card-set files: delimited items in pairs, closed by "end" and a title.
#pragma once

#include "cards/card_set.h"
#include "services/text_file_reader.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    NoConverter,       // this system cannot decode the file's encoding
    MissingDelimiter,  // the last item has no delimiter after it
    OddEndMarker,      // "end" stands after an odd number of card items
    NoEndMarker,       // fewer than 32 items and no end marker
};

// Whether a refusal is of a file that ended before its set did.
constexpr bool endsBeforeItsSet(CardSetError error)
{
    return error == CardSetError::MissingDelimiter || error == CardSetError::OddEndMarker ||
           error == CardSetError::NoEndMarker;
}

// A character that an author may have meant to part words with, where the
// game parts them only at 「、」「，」 and ",".
enum class LookalikeDelimiter { LineBreak, MiddleDot, FullStop, Blank };

// Either the set that was read (cards), or why the file is no card set
// (error) with what the reader found before it stopped.
struct CardSetReading {
    std::optional<CardSetFile> cards;
    std::optional<CardSetError> error;
    // What the reader found before it refused the file: the items it read,
    // and the text after the last delimiter when the file ended in an item.
    CardSetFile found;
    std::string unfinishedItem;
    // In a file that ended before its set did, the first character standing
    // between the words of an item, up to an "end" that stands second in a
    // pair: what usually stands where a delimiter was meant. Line breaks and
    // blanks at an item's ends do not count.
    std::optional<LookalikeDelimiter> lookalike;
};

// Each kind, in the order they are looked for: a line break first, as an
// item of words one per line may have blanks in its words too.
inline constexpr std::array kLookalikeDelimiters = {LookalikeDelimiter::LineBreak, LookalikeDelimiter::MiddleDot,
                                                    LookalikeDelimiter::FullStop, LookalikeDelimiter::Blank};

// The characters of one kind, each as UTF-8.
std::vector<std::string_view> lookalikeCharacters(LookalikeDelimiter lookalike);

// The first kind that stands between the words of item; line breaks and
// blanks at its ends do not count.
std::optional<LookalikeDelimiter> lookalikeIn(std::string_view item);

bool isDelimiter(char32_t c);
bool isEndMarker(const std::string& item);
// The item without the blanks, tabs, full-width blanks and line breaks at
// its ends.
std::string_view withoutBlanksAtEnds(std::string_view item);

enum class ItemEnd { Delimiter, EndOfFile, InvalidText, NoConverter };

// Reads characters into item up to the next delimiter, which is dropped.
ItemEnd readItem(TextFileReader& reader, std::string& item);

// Reads a set from the characters the reader hands out, and no further than
// the title's delimiter.
CardSetReading readCardSet(TextFileReader& reader);

// The encoding to read a file in again when it was refused as read in
// refusedAs: UTF-8 when the text settled on code page 932 but UTF-8 reads
// every byte of the file (UTF-8 from a phone or a web page, without a
// byte-order mark, whose first character beyond ASCII takes two bytes, such
// as "café" before kana). Nothing otherwise.
std::optional<TextEncoding> secondChanceEncoding(TextEncoding refusedAs, ByteSource& source);

// Reads a set from a file, its encoding settled by the text (see
// TextFileReader); a file refused in that encoding has a second chance in
// the one secondChanceEncoding gives.
CardSetReading readCardSetFile(const std::filesystem::path& path);

// Makes the set that was read the game's set. A set without an end marker
// has no title.
void adoptCardSet(CardSet& set, const CardSetFile& file);

}  // namespace numorika
