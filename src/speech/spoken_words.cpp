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

}  // namespace numorika
