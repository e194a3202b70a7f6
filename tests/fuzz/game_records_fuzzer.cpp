// libFuzzer target for the records file. The input is the file's text. A
// text the game takes must hold one record for each line after the first,
// each one a game that could have been played, and its records written
// back must read again as the same records and the same text. About one
// input in 16 goes through a file, as the game loads it: taken as the text
// is, or else set aside and replaced by no records.

#include "board/game_records.h"
#include "cards/card_set.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>

using namespace numorika;
using numorika::fuzz::check;

namespace {

// Each record line of the records' text, "<digest> <count> <seconds>
// <turns>", is a record they give.
void checkRecordLines(const GameRecords& records, const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line);
    check(line == "numorika-records 1");
    while (std::getline(lines, line)) {
        std::istringstream fields(line);
        std::string digest;
        int count = 0, seconds = -1, turns = -1;
        check(bool(fields >> digest >> count >> seconds >> turns));
        check(digest.size() == 16 && isCardCount(count) && seconds >= 0 && turns >= count / 2);
        check(records.best(digest, count) == Record{seconds, turns});
    }
}

void checkTaken(const GameRecords& records, std::string_view text)
{
    const std::string written = records.text();
    checkRecordLines(records, written);
    check(std::ranges::count(written, '\n') == std::ranges::count(text, '\n'));
    const std::optional<GameRecords> again = GameRecords::fromText(written);
    check(again && *again == records && again->text() == written);
}

void checkLoaded(std::string_view text, const std::optional<GameRecords>& taken)
{
    static const fuzz::InputFile file("records.txt");
    const LoadedRecords loaded = loadRecords(file.write(text));
    if (taken) {
        check(loaded.state == RecordsFileState::Read && loaded.records == *taken);
        return;
    }
    check(loaded.state == RecordsFileState::SetAside && loaded.records == GameRecords());
    check(!std::filesystem::exists(file.path()) && std::filesystem::file_size(loaded.setAsideAs) == text.size());
    std::filesystem::remove(loaded.setAsideAs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<GameRecords> taken = GameRecords::fromText(text);
    if (taken)
        checkTaken(*taken, text);
    if (std::accumulate(data, data + size, 0u) % 16 == 0)
        checkLoaded(text, taken);
    return 0;
}
