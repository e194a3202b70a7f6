// Everything a card-set file holds, for the card-set editor: the pairs past
// the fifteenth that the game never reads, and the words of a file the game
// refuses, so that a teacher can mend a colleague's file instead of losing it.
#pragma once

#include "cards/card_set_checks.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numorika {

// The most pairs the editor opens: far more than any card set a person
// writes holds, few enough that it shows each of them at once.
constexpr int kMostPairsEdited = 1000;
// The largest file the editor opens: a set of the most pairs, each card of
// a hundred letters, takes far less.
constexpr std::uintmax_t kMostFileBytesEdited = 1024 * 1024;

// Why the editor could not read a file whole. It shows what it could read,
// and never writes over such a file: saved, the file would lose the rest.
enum class NotReadWhole {
    NotText,       // bytes that are no text in the file's encoding, a character cut off, or a NUL
    NoConverter,   // this system cannot decode the file's encoding
    TooManyPairs,  // more than kMostPairsEdited pairs before the end marker
    TooLarge,      // more than kMostFileBytesEdited bytes
};

// The items of a file up to its end marker's title, as many as there are
// up to the editor's limits: the game stops at 32.
struct EveryItem {
    std::vector<std::string> items;
    std::string unfinishedItem;  // text after the last delimiter, when the file ended in one
    bool hasTitle = false;       // the last two items are an end marker at an even place and a title
    std::optional<NotReadWhole> notReadWhole;
};

// Every item of the file at path, in the encoding the game read it in
// (readBy): that encoding where the text did not merely settle on code page
// 932, otherwise settled by the text as the game settles it, with the same
// second chance. Nothing is read of a file larger than the editor opens.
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
