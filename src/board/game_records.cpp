/*
 * Keeps each card set's best single-player time and turn count, keyed by a digest of the set's
 * content and the card count, and moves them to and from a text file. contentDigest hashes the
 * items with Fnv1a; enter folds a won game into the map. text writes the file and fromText parses
 * it strictly: the first line names the format, and every line must end in a newline. loadRecords
 * reads the file, tries to move aside one it cannot parse, and reports what happened; saveRecords
 * writes the text through replaceFile.
 */
#include "board/game_records.h"

#include "services/file_replacement.h"
#include "services/fnv1a.h"
#include "services/plain_file.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <sstream>

namespace numorika {
namespace {

// Any other first line, a different format number among them, makes fromText refuse the whole
// file.
constexpr std::string_view kFirstLine = "numorika-records 1";
// The width that contentDigest prints with %016llx.
constexpr std::size_t kDigestLength = 16;
// Far beyond the records of every set there could be; a bigger file is no
// records file.
constexpr std::size_t kLargestFile = 1 << 20;


// Only lower-case hex is taken, as %llx writes it, so an upper-case digest is refused rather than
// stored as a second key for the same set.
bool isDigest(std::string_view text)
{
    return text.size() == kDigestLength &&
           std::all_of(text.begin(), text.end(), [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

std::optional<int> wholeNumber(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // This refuses an empty field, trailing characters such as "12x", a value beyond int and a
    // negative value; from_chars takes no leading plus sign or space.
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

// "<digest> <count> <seconds> <turns>"
struct RecordLine {
    std::string digest;
    int count;
    Record record;
};

// Fields are split on single spaces, so two spaces in a row, or one at the start, give an empty
// field, which isDigest or wholeNumber then refuses.
std::optional<RecordLine> readLine(std::string_view line)
{
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::size_t space = line.find(' ');
        fields.push_back(line.substr(0, space));
        line = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);
    }
    if (fields.size() != 4 || !isDigest(fields[0]))
        return std::nullopt;
    const auto count = wholeNumber(fields[1]);
    const auto seconds = wholeNumber(fields[2]);
    // For example, a count of 12 makes a line with fewer than 6 turns be refused.
    const auto turns = wholeNumber(fields[3]);
    // No game of count cards takes fewer turns than it has pairs.
    if (!count || !isCardCount(*count) || !seconds || !turns || *turns < *count / 2)
        return std::nullopt;
    return RecordLine{std::string(fields[0]), *count, Record{*seconds, *turns}};
}

// path.damaged, or path.damaged-2, -3 ... when one was set aside before.
std::filesystem::path setAsidePath(const std::filesystem::path& path)
{
    // symlink_status makes even a broken link count as taken. The first free name wins:
    // records.damaged-3 when .damaged and .damaged-2 both exist.
    std::filesystem::path aside = path.string() + ".damaged";
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++n)
        aside = path.string() + ".damaged-" + std::to_string(n);
    return aside;
}

}  // namespace

std::string contentDigest(const CardSet& cards)
{
    // Every item read from the file: those before the title, and the title.
    const int last = cards.titleIndex > 0 ? cards.titleIndex : kSetSize - 1;
    Fnv1a digest;
    for (int i = 0; i <= last; ++i) {
        digest.add(cards.items[i]);
        digest.add(std::string_view("", 1));  // ends the item: "ab","c" differs from "a","bc"
    }
    char text[kDigestLength + 1];
    // Zero-padded to the 16 digits that isDigest requires when the file is read back.
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(digest.value()));
    return text;
}

std::optional<Record> GameRecords::best(const std::string& digest, int count) const
{
    const auto found = records_.find({digest, count});
    if (found == records_.end())
        return std::nullopt;
    return found->second;
}

RecordsBeaten GameRecords::enter(const std::string& digest, int count, Record game)
{
    // try_emplace inserts only a new key; an existing record is left as it was and compared below.
    const auto [found, first] = records_.try_emplace({digest, count}, game);
    if (first)
        return {.first = true};
    Record& best = found->second;
    // This is worked out before the mins, so a tie is not a beaten record: 40 seconds against a
    // best of 40 gives time false.
    const RecordsBeaten beaten{.time = game.seconds < best.seconds, .turns = game.turns < best.turns};
    // Time and turns are kept apart, so the best may come from two games: 30 s in 20 turns, then
    // 50 s in 15, keeps 30 and 15.
    best.seconds = std::min(best.seconds, game.seconds);
    best.turns = std::min(best.turns, game.turns);
    return beaten;
}

std::optional<RecordsBeaten> enterWonGame(GameRecords& records, const Board& board)
{
    if (!board.winShown() || board.turns().players() != 1)
        return std::nullopt;
    return records.enter(contentDigest(board.cards()), board.count(),
                         Record{board.wonInSeconds(), board.turns().turns()});
}

std::string GameRecords::text() const
{
    std::ostringstream text;
    text << kFirstLine << '\n';
    for (const auto& [key, record] : records_)
        text << key.first << ' ' << key.second << ' ' << record.seconds << ' ' << record.turns << '\n';
    return text.str();
}

std::optional<GameRecords> GameRecords::fromText(std::string_view text)
{
    // With the final newline required, every later find in the loop below hits a '\n', so end is
    // never npos.
    if (!text.starts_with(kFirstLine) || !text.ends_with('\n'))
        return std::nullopt;
    text.remove_prefix(kFirstLine.size());
    // This refuses a first line such as "numorika-records 12", which only begins with kFirstLine.
    if (!text.starts_with('\n'))
        return std::nullopt;
    text.remove_prefix(1);
    GameRecords records;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const auto line = readLine(text.substr(0, end));
        // A digest and count that appear twice make the whole text refused, rather than letting
        // one of the lines win.
        if (!line || !records.records_.try_emplace({line->digest, line->count}, line->record).second)
            return std::nullopt;
        text.remove_prefix(end + 1);
    }
    return records;
}

LoadedRecords loadRecords(const std::filesystem::path& path)
{
    LoadedRecords loaded;
    std::error_code error;
    // Only when nothing at all is at the path, not even a broken link, does the state stay Missing
    // with empty records.
    if (std::filesystem::symlink_status(path, error).type() == std::filesystem::file_type::not_found)
        return loaded;
    const std::optional<std::string> bytes = readPlainFile(path, kLargestFile + 1);
    // Set before the read, so every return below reports Unreadable unless it changes the state; a
    // failed rename is one such case.
    loaded.state = RecordsFileState::Unreadable;
    if (!bytes)
        return loaded;
    if (auto records = GameRecords::fromText(*bytes)) {
        loaded.records = std::move(*records);
        loaded.state = RecordsFileState::Read;
        return loaded;
    }
    // Text that cannot be parsed is moved out of the way, so the next save does not overwrite it.
    const std::filesystem::path aside = setAsidePath(path);
    std::filesystem::rename(path, aside, error);
    if (!error) {
        loaded.state = RecordsFileState::SetAside;
        loaded.setAsideAs = aside;
    }
    return loaded;
}

std::error_code saveRecords(const GameRecords& records, const std::filesystem::path& path)
{
    std::error_code error;
    // An existing folder gives no error; a path with no folder part skips this step.
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return error;
    return replaceFile(path, records.text());
}

}  // namespace numorika
