/*
 * Lists card-set files with what reading each gave, and keeps those readings between listings,
 * keyed by path with the file's size and modification time. CardSetShelf::list walks the text
 * files of the folders and asks readingOf for each, building a fresh map as it goes. readingOf
 * either moves an unchanged entry out of kept_ into that map or reads the file again, so after the
 * walk kept_ holds only the files this listing reached.
 */
#include "cards/card_set_list.h"

#include "services/folder_files.h"

namespace numorika {

std::string ListedCardSet::title() const
{
    if (!reading.cards || !reading.cards->title)
        return {};
    return std::string(withoutBlanksAtEnds(*reading.cards->title));
}

std::vector<int> ListedCardSet::counts() const
{
    if (!reading.cards)
        return {};
    return playableCounts(reading.cards->titleIndex);
}

std::vector<ListedCardSet> listCardSets(const std::vector<std::filesystem::path>& folders)
{
    return CardSetShelf().list(folders);
}

const CardSetReading& CardSetShelf::readingOf(const std::filesystem::path& file,
                                              std::map<std::filesystem::path, Kept>& kept)
{
    std::error_code sizeError;
    std::error_code timeError;
    const std::uintmax_t size = std::filesystem::file_size(file, sizeError);
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(file, timeError);
    const auto before = kept_.find(file);
    // A file whose size or time cannot be read is never taken as unchanged, so it is read again.
    const bool unchanged = !sizeError && !timeError && before != kept_.end() && before->second.size == size &&
                           before->second.modified == modified;
    if (unchanged)
        return kept.insert(kept_.extract(before)).position->second.reading;
    return kept.insert_or_assign(file, Kept{size, modified, readCardSetFile(file)}).first->second.reading;
}

std::vector<ListedCardSet> CardSetShelf::list(const std::vector<std::filesystem::path>& folders)
{
    std::map<std::filesystem::path, Kept> kept;
    std::vector<ListedCardSet> sets;
    for (auto& file : plainFilesIn(folders, ".txt")) {
        CardSetReading reading = readingOf(file, kept);
        sets.push_back({std::move(file), std::move(reading)});
    }
    // Only what is listed now is kept: files gone are forgotten.
    kept_ = std::move(kept);
    return sets;
}

}  // namespace numorika
