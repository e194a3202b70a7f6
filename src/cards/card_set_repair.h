// Everything a card-set file holds, for the card-set editor: the pairs past
// the fifteenth that the game never reads, and the words of a file the game
// refuses, so that a teacher can mend a colleague's file instead of losing it.
#pragma once

#include "cards/card_set_checks.h"

#include <filesystem>
#include <string>
#include <vector>

namespace numorika {

// The items of a file up to its end marker's title, as many as there are:
// the game stops at 32.
struct EveryItem {
    std::vector<std::string> items;
    std::string unfinishedItem;  // text after the last delimiter, when the file ended in one
    bool hasTitle = false;       // the last two items are an end marker at an even place and a title
    bool endedInInvalidText = false;
};

// The most items read: more than any card set a person writes holds, few
// enough that the editor shows them at once.
constexpr int kMostItemsRead = 400;

// Every item of the file at path, in the encoding the game read it in
// (readBy): UTF-8 where it did, otherwise settled by the text as the game
// settles it, with the same second chance.
EveryItem readEveryItem(const std::filesystem::path& path, TextEncoding readBy);

// The pairs and the title of a file whose set has an end marker, however
// many pairs stand before it.
PairedSet pairedSet(const EveryItem& file);

// The words of a file the game refuses, made into a set: each item split
// where line breaks stand inside it, and where the first other character
// that stands for a delimiter (「・」, 「。」 or blanks) stands, with the
// blanks at the words' ends and the empty words left out. The first word
// that is or looks like an end marker ("end", "END", "ｅｎｄ") ends the cards
// and the word after it is the title; without one every word is a card. A
// card left without a partner gets an empty one.
PairedSet repairedSet(const EveryItem& file);

}  // namespace numorika
