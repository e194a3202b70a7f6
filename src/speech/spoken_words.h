// What the voice says for a card: its text, with the readings it gives.
#pragma once

#include <string>
#include <string_view>

namespace numorika {

// The words of cardText as they are read aloud (UTF-8). A reading given in
// 《》 is said instead of its base: 「｜漢字《かんじ》」 or 「漢字《かんじ》」, whose
// base is the run of kanji just before 《 (a half-width | as well). A 《 that
// opens no reading (nothing before it to read, no closing 》, nothing in
// between) stays as written. Line breaks and other control characters become
// blanks, so that every line is said.
std::string spokenWords(std::string_view cardText);

}  // namespace numorika
