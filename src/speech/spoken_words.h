// What the voice says for a card: its text, with the readings it gives.
#pragma once

#include <string>
#include <string_view>

namespace numorika {

// The words of cardText as they are read aloud (UTF-8): each reading given
// in 《》 said in place of its base (「｜漢字《かんじ》」 and 「漢字《かんじ》」 say
// かんじ), the rest as written. Line breaks and other control characters
// become blanks, so that every line is said.
std::string spokenWords(std::string_view cardText);

}  // namespace numorika
