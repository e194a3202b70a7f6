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

// The same pieces, letter by letter: for a caller that holds its text in
// another form than UTF-8 and converts it once each way.
struct LettersWithReading {
    std::u32string base;
    std::u32string reading;

    bool operator==(const LettersWithReading&) const = default;
};

// The text in pieces, in order; no piece is empty, and two pieces without a
// reading never follow each other. Text without a reading is one piece, as
// written (none when empty). A 《 that opens no reading stays as written:
// with nothing before it to read, no 》 after it on its line, another 《
// before its 》, or nothing between. So does a ｜ before no reading, or
// before another ｜. A reading and its base stay on one line.
std::vector<TextWithReading> readingsOf(std::string_view text);
std::vector<LettersWithReading> readingsOf(std::u32string_view letters);

// Whether any piece of the text has a reading.
bool hasReadings(std::string_view text);

// The letters a card shows on its line, without readings or their marks.
std::string withoutReadings(std::string_view text);
// The text as it is read aloud: each reading in place of its base.
std::string asRead(std::string_view text);

// The text written back from its pieces, each reading in the ｜base《reading》
// form, and only where the text would read otherwise without the ｜.
std::string writtenWithReadings(const std::vector<TextWithReading>& pieces);

// Whether a 《 opens no reading because no 》 closes it: a reading its writer
// forgot to close. One that a 》 closes, even with nothing to read before it,
// was written on purpose.
bool hasUnclosedReading(std::string_view text);

// Kanji, and 々 and 〆 that stand for them.
bool isKanji(char32_t c);

}  // namespace numorika
