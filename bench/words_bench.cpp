// How soon a set's words are ready once the set is read, and whether the
// first card turned a second later is heard with its words: the game's own
// sound output, as the game uses it when a set is read.
//
//   words_bench SET CACHE_DIR COUNT [BUNDLED_DIR]
//
// With BUNDLED_DIR, the words made when the game was built are looked for
// there first, as the game does for its own sets; without it the set stands
// for a teacher's, its words made by Open JTalk into CACHE_DIR.
//
// Prints one line: the milliseconds from the set read until the words of
// its first card are ready to say (first_ms), of the COUNT cards a board of
// that count deals (table_ms), and of every card (all_ms); how many cards;
// and, the first card turned 1000 ms after the set was read, the
// milliseconds until its words began (said_ms). Words are ready when the
// file the game plays them from is there. bench/run keeps both cores busy
// with another program meanwhile, and runs a sound server to say them on.
#include "app/data_paths.h"
#include "cards/card_set_reader.h"
#include "sound_output/sound_output.h"
#include "speech/card_voice.h"
#include "speech/speech_cache.h"
#include "speech/spoken_words.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kLookEvery = std::chrono::milliseconds(2);
constexpr auto kGiveUpAfter = std::chrono::seconds(60);
constexpr auto kFirstCardTurnedAfter = std::chrono::seconds(1);

double millisecondsSince(Clock::time_point start, Clock::time_point end = Clock::now())
{
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// When the voice began the words it was waiting for, as the sound output
// writes it down (QT_LOGGING_RULES's numorika.voice.debug).
struct VoiceBegins {
    std::mutex mutex;
    QString words;
    std::optional<Clock::time_point> at;
};
VoiceBegins voiceBegins;

void noteVoice(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    if (qstrcmp(context.category, "numorika.voice") != 0)
        return;
    std::lock_guard lock(voiceBegins.mutex);
    if (!voiceBegins.at && message == QStringLiteral("begins ") + voiceBegins.words)
        voiceBegins.at = Clock::now();
}

std::optional<Clock::time_point> voiceBegan()
{
    std::lock_guard lock(voiceBegins.mutex);
    return voiceBegins.at;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s SET CACHE_DIR COUNT [BUNDLED_DIR]\n", argv[0]);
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
    const numorika::SpeechFolders folders{argc == 5 ? argv[4] : "", argv[2]};
    const std::vector<numorika::SpokenCard> spoken = numorika::spokenCards(cards);
    const std::size_t table = std::min<std::size_t>(std::strtoul(argv[3], nullptr, 10), spoken.size());
    const auto ready = [&](const std::string& words) {
        return numorika::bundledSpeech(folders.bundled, engine, words) ||
               std::filesystem::exists(numorika::speechFile(folders.cache, engine, words));
    };

    QLoggingCategory::setFilterRules(QStringLiteral("numorika.voice.debug=true"));
    qInstallMessageHandler(noteVoice);
    voiceBegins.words = QString::fromStdString(spoken.front().words);
    numorika::QtSoundOutput output(numorika::gameSoundsDir(), engine, folders);
    numorika::CardVoice voice(output, numorika::MissingForSpeech::Nothing, true);
    const Clock::time_point start = Clock::now();
    voice.prepare(cards);

    std::vector<double> readyAt(spoken.size(), -1);
    std::size_t made = 0;
    std::optional<Clock::time_point> turned;
    while ((made < spoken.size() || !voiceBegan()) && Clock::now() - start < kGiveUpAfter) {
        for (std::size_t i = 0; i < spoken.size(); ++i)
            if (readyAt[i] < 0 && ready(spoken[i].words)) {
                readyAt[i] = millisecondsSince(start);
                ++made;
            }
        if (!turned && Clock::now() - start >= kFirstCardTurnedAfter) {
            turned = Clock::now();
            voice.sayCard(spoken.front().card);
        }
        std::this_thread::sleep_for(kLookEvery);
    }
    if (made < spoken.size() || !voiceBegan()) {
        std::fprintf(stderr, "words_bench: %zu of %zu cards' words made; the first card %s\n", made, spoken.size(),
                     voiceBegan() ? "said" : "never said (no sound server?)");
        return 1;
    }
    double tableMs = 0, allMs = 0;
    for (std::size_t i = 0; i < spoken.size(); ++i) {
        allMs = std::max(allMs, readyAt[i]);
        if (i < table)
            tableMs = std::max(tableMs, readyAt[i]);
    }
    std::printf("first_ms=%.1f table_ms=%.1f all_ms=%.1f cards=%zu said_ms=%.1f\n", readyAt[0], tableMs, allMs,
                spoken.size(), millisecondsSince(*turned, *voiceBegan()));
    return 0;
}
