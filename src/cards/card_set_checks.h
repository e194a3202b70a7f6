// The checks a card set gets while its author makes it: the same rules for
// the card-set editor and for numorika-cards. Some problems would change the
// cards the game deals, and a set with one of them is never saved; the
// others are warnings.
#pragma once

#include "cards/card_set_reader.h"

#include <string>
#include <vector>

namespace numorika {

struct CardPair {
    std::string first;
    std::string second;
    friend bool operator==(const CardPair&, const CardPair&) = default;
};

// A card set as its author sees it: its title and its pairs in order. The
// end marker is no part of it: it is written before the title on saving.
struct PairedSet {
    std::string title;
    std::vector<CardPair> pairs;
    friend bool operator==(const PairedSet&, const PairedSet&) = default;
};

// The most pairs the game reads from a set: the end marker and the title
// take the last two of its items. A file may hold more, and the editor keeps
// them, but the game then finds no end marker and deals none.
constexpr int kMaxPairs = (kSetSize - 2) / 2;

// The fewest pairs that fill a count.
constexpr int kFewestPairs = kCardCounts.front() / 2;

// The pairs the game can deal from a set that was read: those before the end
// marker, or, in a set without one, the first kMaxPairs (the game never deals
// more than 20 cards). A set without an end marker has no title.
PairedSet pairedSet(const CardSetFile& file);

// The card counts the pairs of set fill, smallest first; none for a set of
// more pairs than the game reads.
std::vector<int> fillableCounts(const PairedSet& set);

// "End", "ＥＮＤ", " end": what a person might take for the end marker.
bool looksLikeEndMarker(const std::string& item);

enum class ProblemKind {
    // Never saved: the game would deal other cards than these, or none.
    EmptyItem,          // a blank card; an empty first card leaves the game no set at all
    DelimiterInItem,    // splits the item in two, shifting every card after it
    UnreadableCharacter,  // the NUL character: the game refuses the whole file
    EndMarkerItem,      // "end" or "ｅｎｄ" as the first card of a pair ends the set there
    // Warnings: the game deals these cards, perhaps not as meant.
    LooksLikeEndMarker,  // "End", "END", " end" ... are ordinary cards
    BlanksAtEdges,       // blanks and line breaks show on the card
    NotInCodePage932,    // the file can only be UTF-8
    UnclosedReading,     // a 《 without its 》: no reading shows, the marks show as written
    SharedCard,          // a card also in another pair: they look alike but never match
    EmptyTitle,
    TooFewPairs,         // fewer than 4 pairs: no count can be played
    TooManyPairs,        // more than 15 pairs: the game finds no end marker and plays none
    PairNotPlayed,       // a pair past the 15th, which the game never reads
    // Warnings of picture cards: the card shows the picture's name instead.
    PictureMissing,        // no such file beside the set
    PictureUnreadable,     // not a picture the game can read, or too large
    PictureOutsideFolder,  // its name or a link leads out of the set's folder
};

// Where a problem is: the title, one pair, or the set as a whole.
enum class ProblemPlace { Title, Pair, WholeSet };

struct SetProblem {
    ProblemKind kind;
    ProblemPlace place;
    int pair = -1;  // the pair's index, for a problem of a pair
    int side = -1;  // 0 for the first card of the pair, 1 for the second; -1 for both
    std::string item = {};  // the title or card it is in; for SharedCard, the card both pairs have
    // DelimiterInItem: the delimiter; NotInCodePage932: each character the
    // code page lacks, once, in the order they come.
    std::vector<std::string> characters = {};
    int otherPair = -1;  // SharedCard: the earlier pair's index

    // Whether saving refuses the set while it has this problem.
    bool stopsSaving() const;
};

std::vector<SetProblem> checkCardSet(const PairedSet& set);

}  // namespace numorika
