// What the voice says for a card: its text, with the readings it gives.
#pragma once

#include "cards/card_set.h"

#include <string>
#include <string_view>
#include <vector>

namespace numorika {

// The words of cardText as they are read aloud (UTF-8): each reading given
// in 《》 said in place of its base (「｜漢字《かんじ》」 and 「漢字《かんじ》」 say
// かんじ), the rest as written. Line breaks and other control characters
// become blanks, so that every line is said.
std::string spokenWords(std::string_view cardText);

// A card of a set, and the words it is read aloud as.
struct SpokenCard {
    std::string card;
    std::string words;
};

// The cards of a set that are read aloud, those before its end marker and
// title, in the set's order, which is the order a board deals them from.
std::vector<SpokenCard> spokenCards(const CardSet& cards);

}  // namespace numorika
