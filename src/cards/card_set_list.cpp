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
    std::vector<ListedCardSet> sets;
    for (auto& file : plainFilesIn(folders, ".txt")) {
        CardSetReading reading = readCardSetFile(file);
        sets.push_back({std::move(file), std::move(reading)});
    }
    return sets;
}

}  // namespace numorika
