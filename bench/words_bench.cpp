// How soon a teacher's set's words are ready once the set is read: made by
// the game's own sound output (its speech threads running Open JTalk) into
// an empty cache, as the game makes them when a set is read.
//
//   words_bench SET CACHE_DIR COUNT
//
// Prints one line: the milliseconds from the set read until the words of
// its first card are made (first_ms), of the COUNT cards a board of that
// count deals (table_ms), and of every card (all_ms); and how many cards.
// bench/run keeps both cores busy with another program meanwhile.
#include "app/data_paths.h"
#include "cards/card_set_reader.h"
#include "sound_output/sound_output.h"
#include "speech/card_voice.h"
#include "speech/speech_cache.h"
#include "speech/spoken_words.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(2);
constexpr auto kGiveUpAfter = std::chrono::seconds(60);

// The words of each card, in the order of the set (the order a board deals
// them from).
std::vector<std::string> cardWords(const numorika::CardSet& cards)
{
    std::vector<std::string> words;
    const int items = cards.titleIndex > 0 ? cards.titleIndex - 1 : numorika::kSetSize;
    for (int i = 0; i < items; ++i)
        if (!cards.items[i].empty())
            words.push_back(numorika::spokenWords(cards.items[i]));
    return words;
}

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s SET CACHE_DIR COUNT\n", argv[0]);
        return 2;
    }
    const numorika::CardSetReading reading = numorika::readCardSetFile(argv[1]);
    const numorika::SpeechEngine engine = numorika::gameSpeechEngine();
    if (!reading.cards || numorika::missingForSpeech(engine) != numorika::MissingForSpeech::Nothing) {
        std::fprintf(stderr, "words_bench: no set in %s, or no engine to read it aloud\n", argv[1]);
        return 1;
    }
    numorika::CardSet cards;
    numorika::adoptCardSet(cards, *reading.cards);
    const std::filesystem::path cache = argv[2];
    const std::vector<std::string> words = cardWords(cards);
    const std::size_t table = std::min<std::size_t>(std::strtoul(argv[3], nullptr, 10), words.size());

    numorika::QtSoundOutput output(numorika::gameSoundsDir(), engine, cache);
    numorika::CardVoice voice(output, numorika::MissingForSpeech::Nothing, true);
    const Clock::time_point start = Clock::now();
    voice.prepare(cards);

    std::vector<double> madeAt(words.size(), -1);
    std::size_t made = 0;
    while (made < words.size() && Clock::now() - start < kGiveUpAfter) {
        for (std::size_t i = 0; i < words.size(); ++i)
            if (madeAt[i] < 0 && std::filesystem::exists(numorika::speechFile(cache, engine, words[i]))) {
                madeAt[i] = millisecondsSince(start);
                ++made;
            }
        std::this_thread::sleep_for(kLookEvery);
    }
    if (made < words.size()) {
        std::fprintf(stderr, "words_bench: only %zu of %zu cards' words made\n", made, words.size());
        return 1;
    }
    double tableMs = 0, allMs = 0;
    for (std::size_t i = 0; i < words.size(); ++i) {
        allMs = std::max(allMs, madeAt[i]);
        if (i < table)
            tableMs = std::max(tableMs, madeAt[i]);
    }
    std::printf("first_ms=%.1f table_ms=%.1f all_ms=%.1f cards=%zu\n", madeAt[0], tableMs, allMs, words.size());
    return 0;
}
