/*
 * Turns a card's text into the words handed to the engine, with control bytes made spaces, and
 * pairs each non-empty card of a set with its words.
 */
#include "speech/spoken_words.h"

#include "cards/card_picture.h"

namespace numorika {

std::string spokenWords(std::string_view cardText)
{
    std::string words = cardWordsSaid(cardText);
    for (char& byte : words)
        if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F)
            byte = ' ';
    return words;
}

std::vector<SpokenCard> spokenCards(const CardSet& cards)
{
    std::vector<SpokenCard> spoken;
    // The cards come before the end marker and the title.
    const int items = cards.titleIndex > 0 ? cards.titleIndex - 1 : kSetSize;
    for (int i = 0; i < items; ++i)
        if (!cards.items[i].empty())
            spoken.push_back({cards.items[i], spokenWords(cards.items[i])});
    return spoken;
}

}  // namespace numorika
