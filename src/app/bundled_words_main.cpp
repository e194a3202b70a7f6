// numorika-bundled-words: makes the spoken words of the game's own card sets
// when the game is built, so that a child playing one of them hears every
// card's words from the first card on, without waiting for the engine.
//
//   numorika-bundled-words PROGRAM DICTIONARY VOICE CRDIR OUT_DIR
//
// Reads every card set in CRDIR and the folders below it as the game reads
// them, and makes each card's words into OUT_DIR exactly as the game makes
// them into the player's cache (the same words, voice, trimming and file
// names), several at a time, with the news every game says after a turn
// (「そろった！」, 「ざんねん」). Words already there are kept; files no card
// says any more are removed. Words the engine cannot make are left out (the
// game makes them when their set is read) and counted on stderr.
#include "board/board_news.h"
#include "cards/card_set_list.h"
#include "speech/speech_cache.h"
#include "speech/spoken_words.h"

#include <QCoreApplication>
#include <QThreadPool>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace numorika;

// The folder and every folder below it: the game lists the sets of each.
std::vector<std::filesystem::path> foldersUnder(const std::filesystem::path& top)
{
    std::vector<std::filesystem::path> folders{top};
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(top, error))
        if (entry.is_directory(error))
            folders.push_back(entry.path());
    return folders;
}

// The words of every card of every set in folders, and how a turn went,
// each once. Whose turn it is next depends on the names the players type.
std::set<std::string> wordsOfSets(const std::vector<std::filesystem::path>& folders)
{
    const News turnOutcomes = recurringNews(1, {});
    std::set<std::string> words(turnOutcomes.begin(), turnOutcomes.end());
    for (const ListedCardSet& listed : listCardSets(folders)) {
        if (!listed.reading.cards)
            continue;
        CardSet cards;
        adoptCardSet(cards, *listed.reading.cards);
        for (const SpokenCard& spoken : spokenCards(cards))
            words.insert(spoken.words);
    }
    return words;
}

// Makes each words' file in outDir, as many at once as the machine has
// cores; how many could not be made.
int makeAll(const std::set<std::string>& words, const SpeechEngine& engine, const std::filesystem::path& outDir)
{
    std::atomic<int> failed = 0;
    QThreadPool pool;
    for (const std::string& w : words)
        pool.start([&failed, &engine, &outDir, w] {
            if (!cachedSpeech(outDir, engine, w))
                ++failed;
        });
    pool.waitForDone();
    return failed;
}

// Removes from outDir every file but the words' own: those of cards no
// longer in a set, or made the way words were made before.
void removeOthers(const std::set<std::string>& words, const SpeechEngine& engine, const std::filesystem::path& outDir)
{
    std::set<std::filesystem::path> kept;
    for (const std::string& w : words)
        kept.insert(speechFile(outDir, engine, w));
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(outDir, error))
        if (!kept.count(entry.path()))
            std::filesystem::remove_all(entry.path(), error);
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 6) {
        std::fprintf(stderr, "usage: %s PROGRAM DICTIONARY VOICE CRDIR OUT_DIR\n", argv[0]);
        return 2;
    }
    const SpeechEngine engine{argv[1], argv[2], argv[3]};
    if (missingForSpeech(engine) != MissingForSpeech::Nothing) {
        std::fprintf(stderr, "numorika-bundled-words: no engine, dictionary or voice at %s, %s, %s\n", argv[1],
                     argv[2], argv[3]);
        return 1;
    }
    const std::filesystem::path outDir = argv[5];
    std::error_code error;
    std::filesystem::create_directories(outDir, error);
    const std::set<std::string> words = wordsOfSets(foldersUnder(argv[4]));
    removeOthers(words, engine, outDir);
    if (const int failed = makeAll(words, engine, outDir))
        std::fprintf(stderr, "numorika-bundled-words: %d of %zu words could not be made; the game makes them\n",
                     failed, words.size());
    return 0;
}
