// A card set being made or changed in the card-set editor, and how it is
// written: in the game's format, in a file that the card-set reader reads
// back to the same cards.
#pragma once

#include "cards/card_set_checks.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numorika {

// The file of a set: every card, then "end" and the title, each followed by
// 「、」, on one line. Nothing when the encoding cannot hold every character.
std::optional<std::string> cardSetFileBytes(const PairedSet& set, TextEncoding encoding);

// Code page 932 when it holds every character of the set, otherwise UTF-8.
TextEncoding savingEncoding(const PairedSet& set);

// The problems of set that stop saving it; none when it can be saved.
std::vector<SetProblem> problemsStoppingSave(const PairedSet& set);

struct SaveOutcome {
    enum class Result { Saved, Refused, Failed };
    // Why the file could not be written.
    enum class Failure { NotWritable, DiskFull, NoSuchFolder, Other };
    Result result = Result::Saved;
    TextEncoding encoding = TextEncoding::Cp932;    // what the set was, or was to be, written in
    std::vector<SetProblem> stoppingProblems = {};  // Refused: what stops saving
    Failure failure = Failure::Other;               // Failed: why
    bool fileWasThere = false;                      // Failed: a file was at the path, and is as it was
};

class CardSetDraft {
public:
    explicit CardSetDraft(PairedSet set = {}, std::filesystem::path path = {});

    const PairedSet& set() const { return set_; }
    // Where the set was read from or last saved; empty for a new set.
    const std::filesystem::path& path() const { return path_; }
    // Whether the set changed since it was read or saved.
    bool hasChanges() const { return hasChanges_; }
    bool isFull() const { return int(set_.pairs.size()) == kMaxPairs; }

    void setTitle(std::string title);
    void setCard(int pair, int side, std::string text);
    // Adds an empty pair that becomes pair at. False when the set is full.
    bool insertPair(int at);
    void removePair(int pair);
    // Pair from becomes pair to; the pairs between move up or down by one.
    void movePair(int from, int to);

    // Writes the set to path, unless one of its problems stops saving; then
    // path is where the set is.
    SaveOutcome save(const std::filesystem::path& path);

private:
    PairedSet set_;
    std::filesystem::path path_;
    bool hasChanges_ = false;
};

struct DraftOpening {
    std::optional<CardSetDraft> draft;
    bool isNewFile = false;                         // no file was there yet
    CardSetError error = CardSetError::CannotOpen;  // why there is no draft
};

// The set in the file at path, ready to be changed. Where there is no file
// yet, an empty set that will be saved there.
DraftOpening openDraft(const std::filesystem::path& path);

}  // namespace numorika
