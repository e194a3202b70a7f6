// The card sets the game knows of: every card-set file in the folders it
// looks in, each read, so that a player can choose a set by its title.
#pragma once

#include "cards/card_set_reader.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace numorika {

// A card-set file, and what reading it gave.
struct ListedCardSet {
    std::filesystem::path file;
    CardSetReading reading;

    // The set's title without the blanks and line breaks at its ends; empty
    // when the file gives none.
    std::string title() const;
    // The card counts the set fills, smallest first; none when the file is
    // no card set.
    std::vector<int> counts() const;
    // Whether a game can be played with it: it is a card set and fills a
    // count.
    bool isPlayable() const { return !counts().empty(); }
};

// Every text file (*.txt) in folders, folder by folder in the order given
// and by name within a folder, each read as a card set. A file reached
// twice is listed once; folders that are missing or cannot be read are
// passed over; named pipes and devices are never opened.
std::vector<ListedCardSet> listCardSets(const std::vector<std::filesystem::path>& folders);

// The card sets of the folders, as listCardSets gives them, kept from one
// listing to the next: a file is read again only when its size or its
// modification time changed since, and a file gone is forgotten. A teacher's
// folder of a few hundred sets then opens without reading them all again.
class CardSetShelf {
public:
    std::vector<ListedCardSet> list(const std::vector<std::filesystem::path>& folders);

private:
    // What a file looked like when it was read, and what reading it gave.
    struct Kept {
        std::uintmax_t size = 0;
        std::filesystem::file_time_type modified;
        CardSetReading reading;
    };
    const CardSetReading& readingOf(const std::filesystem::path& file, std::map<std::filesystem::path, Kept>& kept);

    std::map<std::filesystem::path, Kept> kept_;
};

}  // namespace numorika
