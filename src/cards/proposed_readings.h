// Readings for the kanji of a card, as a dictionary reads its words: what
// the card-set editor proposes for a teacher to accept or change.
#pragma once

#include "cards/card_readings.h"
#include "words/word_finder.h"

#include <string>
#include <string_view>

namespace numorika {

// The word's letters in pieces, a reading over each run of kanji: the kana
// written among the kanji stay as they are (大《おお》きい, お茶《ちゃ》,
// 取《と》り扱《あつか》い). A word whose kana do not match its reading gets
// the reading over all of it; a word without kanji or reading is one piece.
std::vector<TextWithReading> readingsOfWord(std::u32string_view letters, std::u32string_view reading);

// The text with a reading over every kanji that has none yet, as the words
// read it; readings already written stay as they are.
std::string withProposedReadings(std::string_view text, const WordFinder& words);

}  // namespace numorika
