// What a card-set author is told about a set: its traps, and its items with
// the invisible characters shown.
#pragma once

#include "cards/card_set_reader.h"

#include <optional>
#include <string>
#include <vector>

namespace numorika {

// The text with line breaks, tabs, blanks and full-width blanks made visible.
std::string withInvisiblesShown(const std::string& text);

// A trap a set's author may have fallen into.
struct CardSetWarning {
    enum class Kind {
        TooManyPairs,           // no end marker among the 32 items a set may hold
        TooFewPairs,            // fewer pairs than the smallest game takes
        TextAfterTitle,         // what follows the title's delimiter is never read
        AlsoReadsAsUtf8,        // read as code page 932, though it is UTF-8 too
    };
    Kind kind;
    int item = -1;     // the item it concerns, counted from 0
    std::string text;  // that item
    int pairsMissing = 0;
    friend bool operator==(const CardSetWarning&, const CardSetWarning&) = default;
};

// The warning about the size of a set that was read, if any: a set that
// holds more pairs than a set may, or fewer than the smallest game takes.
std::optional<CardSetWarning> setSizeWarning(const CardSetFile& cards);

// Every warning about how the file of what the reader found in source is
// laid out, for a set or the part of a refused file it read: the checks of
// its cards themselves are in card_set_checks.h. The source is read again
// from its start.
std::vector<CardSetWarning> cardSetWarnings(const CardSetFile& cards, ByteSource& source);

}  // namespace numorika
