// The game's core routines: reading a card set, listing a folder of them
// for the set chooser, and dealing a board. They are small; these show that
// none grows faster than its input.
#include "board/board.h"
#include "cards/card_set_list.h"
#include "cards/card_set_reader.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace numorika {
namespace {

class ScratchFile {
public:
    explicit ScratchFile(const std::string& bytes)
        : path_(std::filesystem::temp_directory_path() / ("numorika-bench-" + std::to_string(getpid()) + ".txt"))
    {
        std::ofstream(path_, std::ios::binary) << bytes;
    }
    ~ScratchFile() { std::filesystem::remove(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// A set of 30 card items whose first item is itemBytes bytes long.
std::string setWithLongItem(std::size_t itemBytes)
{
    std::string text(itemBytes, 'a');
    text += ",";
    for (int i = 1; i < 30; ++i)
        text += "\x82\xA0" + std::to_string(i) + ",";  // あ1, あ2, ... in code page 932
    return text + "end,title,";
}

void readCardSet(benchmark::State& state)
{
    const ScratchFile file(setWithLongItem(std::size_t(state.range(0))));
    for (auto _ : state) {
        CardSetReading reading = readCardSetFile(file.path());
        benchmark::DoNotOptimize(reading);
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(std::int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(readCardSet)->RangeMultiplier(8)->Range(8, 8 << 20)->Complexity(benchmark::oN);

// A teacher's folder of count card sets.
class ScratchFolder {
public:
    explicit ScratchFolder(int count)
        : path_(std::filesystem::temp_directory_path() / ("numorika-bench-" + std::to_string(getpid())))
    {
        std::filesystem::create_directory(path_);
        for (int i = 0; i < count; ++i)
            std::ofstream(path_ / ("set" + std::to_string(i) + ".txt"), std::ios::binary) << setWithLongItem(40);
    }
    ~ScratchFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The chooser opened for the first time: every set read.
void listCardSetsFirstTime(benchmark::State& state)
{
    const ScratchFolder folder(int(state.range(0)));
    for (auto _ : state) {
        CardSetShelf shelf;
        benchmark::DoNotOptimize(shelf.list({folder.path()}));
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(listCardSetsFirstTime)->Arg(20)->Arg(200)->Complexity(benchmark::oN);

// The chooser opened again with nothing changed: no set read.
void listCardSetsAgain(benchmark::State& state)
{
    const ScratchFolder folder(int(state.range(0)));
    CardSetShelf shelf;
    shelf.list({folder.path()});
    for (auto _ : state)
        benchmark::DoNotOptimize(shelf.list({folder.path()}));
    state.SetComplexityN(state.range(0));
}
BENCHMARK(listCardSetsAgain)->Arg(20)->Arg(200)->Complexity(benchmark::oN);

class NoPause final : public PauseTimer {
public:
    void start(std::chrono::milliseconds) override {}
};

class Silence final : public SoundOutput {
public:
    void play(const std::string&) override {}
};

void deal(benchmark::State& state)
{
    CardSet cards;
    for (int i = 0; i < kSetSize; ++i)
        cards.items[i] = "c" + std::to_string(i);
    SteadyClock clock;
    ClockSeededRandom random(1);
    NoPause pause;
    Silence silence;
    CuePlayer cues(silence);
    Board board(BoardServices{clock, random, cues, pause});
    board.prepare(cards, int(state.range(0)));
    for (auto _ : state) {
        board.deal();
        benchmark::DoNotOptimize(board.face(0));
    }
}
BENCHMARK(deal)->Arg(8)->Arg(10)->Arg(12)->Arg(16)->Arg(20);

}  // namespace
}  // namespace numorika

BENCHMARK_MAIN();
