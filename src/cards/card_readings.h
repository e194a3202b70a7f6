// Readings over kanji (furigana), written into a card's text the way
// Japanese plain-text writers do: ｜漢字《かんじ》, or 漢字《かんじ》 where the
// base is the run of kanji just before 《 (half-width | as well). A card
// shows the base with its reading in small kana above it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace numorika {

// A piece of a card's text: letters with the reading shown over them, or
// letters without one (reading empty).
struct TextWithReading {
    std::string base;
    std::string reading;

    bool operator==(const TextWithReading&) const = default;
};

// The text in pieces, in order. Text without 《》 is one piece, as written;
// a 《 that opens no reading (nothing before it to read, no 》 after it, or
// nothing between) stays as written, and so does a ｜ before no reading.
std::vector<TextWithReading> readingsOf(std::string_view text);

// The letters a card shows on its line, without readings or their marks.
std::string withoutReadings(std::string_view text);
// The text as it is read aloud: each reading in place of its base.
std::string asRead(std::string_view text);
// The text as a screen reader is told it: each base followed by its reading
// in brackets, 漢字（かんじ）.
std::string withReadingsInBrackets(std::string_view text);

// Whether a 《 is left without its 》: a reading its writer forgot to close.
bool hasUnclosedReading(std::string_view text);

}  // namespace numorika
