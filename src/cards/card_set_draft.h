// A card set being made or changed in the card-set editor, and how it is
// written: in the game's format, in a file that the card-set reader reads
// back to the same cards.
#pragma once

#include "cards/card_set_checks.h"
#include "cards/card_set_repair.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace numorika {

// The file of a set: every card, then "end" and the title, each followed by
// 「、」, on one line, after the encoding's byte-order mark. Nothing when the
// encoding cannot hold every character.
std::optional<std::string> cardSetFileBytes(const PairedSet& set, TextEncoding encoding);

// The encoding of the file a set came from (fileEncoding), when it is UTF-8
// or UTF-16, which hold every character; otherwise code page 932 when it
// holds every character of the set, and UTF-8 when it does not.
TextEncoding savingEncoding(const PairedSet& set, std::optional<TextEncoding> fileEncoding = std::nullopt);

// The problems of set that stop saving it; none when it can be saved.
std::vector<SetProblem> problemsStoppingSave(const PairedSet& set);

struct SaveOutcome {
    // NotWrittenOver: the set came from a file the editor could not read
    // whole, which only saving under another name leaves as it was.
    enum class Result { Saved, Refused, Failed, NotWrittenOver };
    // Why the file could not be written.
    enum class Failure { NotWritable, DiskFull, NoSuchFolder, Other };
    Result result = Result::Saved;
    TextEncoding encoding = TextEncoding::Cp932;    // what the set was, or was to be, written in
    bool keptFileEncoding = false;                  // encoding is the file's own, which was not code page 932
    std::vector<SetProblem> stoppingProblems = {};  // Refused: what stops saving
    Failure failure = Failure::Other;               // Failed: why
    bool fileWasThere = false;                      // Failed: a file was at the path, and is as it was
};

// How the file a draft was read from was read.
struct DraftFile {
    std::optional<TextEncoding> encoding;      // what it was read in; saving over it keeps it
    std::optional<NotReadWhole> notReadWhole;  // why the editor could not read it whole, if so
};

class CardSetDraft {
public:
    // A set as its file holds it (a new set: as good as an empty file), or,
    // with asInFile false, a set that differs from its file (one mended from
    // what the game could not read), which has changes from the start. file
    // tells how the file was read, when it was.
    explicit CardSetDraft(PairedSet set = {}, std::filesystem::path path = {}, bool asInFile = true,
                          DraftFile file = {});

    const PairedSet& set() const { return set_; }
    // Where the set was read from or last saved; empty for a new set.
    const std::filesystem::path& path() const { return path_; }
    // Whether the set differs from what was read or saved: changes undone
    // are no changes.
    bool hasChanges() const { return !saved_ || set_ != *saved_; }
    // No pair can be added: the game reads no more. A file may have given
    // the set more.
    bool isFull() const { return int(set_.pairs.size()) >= kMaxPairs; }
    // Why the file at path() could not be read whole: then the set is only
    // looked at, and saved only under another name.
    std::optional<NotReadWhole> notReadWhole() const { return file_.notReadWhole; }

    void setTitle(std::string title);
    void setCard(int pair, int side, std::string text);
    // Adds an empty pair as pair at. False when the set is full.
    bool insertPair(int at);
    // Puts a pair that was removed back as pair at, however many there are.
    void putBackPair(int at, CardPair pair);
    void removePair(int pair);
    // Pair from becomes pair to; the pairs between move up or down by one.
    void movePair(int from, int to);

    // Writes the set to path, unless one of its problems stops saving or
    // path is the file it could not read whole; then path is where the set
    // is. Saved to the file it was read from or last saved to, without a
    // change, it writes nothing: the file holds the set already, byte for
    // byte as its author wrote it.
    SaveOutcome save(const std::filesystem::path& path);

private:
    bool isItsFile(const std::filesystem::path& path) const;

    PairedSet set_;
    std::filesystem::path path_;
    std::optional<PairedSet> saved_;  // what the file at path_ holds, when it is a set like this
    DraftFile file_;                  // how the file at path_ was read or written, when it was
};

struct DraftOpening {
    std::optional<CardSetDraft> draft;
    bool isNewFile = false;                         // no file was there yet
    CardSetError error = CardSetError::CannotOpen;  // why there is no draft
    // The game refuses the file: why, and what it found. The draft holds the
    // words the editor could take from it, and nothing is written until the
    // set is saved.
    std::optional<CardSetReading> refused = {};
};

// The set in the file at path, ready to be changed, all of it: every pair
// of a file of more than the game reads, and the words of a file the game
// refuses (see card_set_repair.h), a file of no words at all as an empty
// set without changes. A file the editor cannot read whole gives what it
// could read, as a draft that never saves over it (see notReadWhole()).
// Where there is no file yet, an empty set that will be saved there. No
// draft only when the file cannot be opened.
DraftOpening openDraft(const std::filesystem::path& path);

}  // namespace numorika
