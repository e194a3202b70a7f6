// Reading the cards aloud: the words said for a card, the engine run safely
// whatever a card says, the spoken words kept in the cache, and which words
// are said when.
#include "speech/card_voice.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "speech/spoken_words.h"
#include "speech/words_queue.h"
#include "board_fakes.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include <signal.h>
#include <sys/stat.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::contents;
using testing::filesIn;

// Built from the engine and dictionary paths given at build time and the voice in the game's data
// folder; every real-engine test below uses it.
const SpeechEngine kEngine{NUMORIKA_OPEN_JTALK, NUMORIKA_OPEN_JTALK_DICTIONARY,
                           std::filesystem::path(NUMORIKA_DATA_DIR) / "voice/mei_normal.htsvoice"};

// What the voice says is what the card reads: its readings in place of
// their bases, every line of it.
TEST(SpokenWords, ReadingsWinAndEveryLineIsSaid)
{
    // Each card is paired with what spokenWords must return for it.
    const struct {
        const char* card;
        const char* said;
    } cases[] = {
        {"ねこ", "ねこ"},
        {"新幹線", "新幹線"},                            // the engine reads it
        {"漢字《かんじ》", "かんじ"},
        {"｜大きい犬《おおきいいぬ》", "おおきいいぬ"},  // a bar takes the base further back
        {"日々《ひび》の空《そら》", "ひびのそら"},
        {"猫《ねこ", "猫《ねこ"},                        // never closed: said as written
        {"いぬ\nねこ", "いぬ ねこ"},
        {"a\tb\rc", "a b c"},
    };
    // Only the kanji just before 《 are replaced, so the の between two readings stays; the
    // full-width bar pulls the base back to include kana. Tab, CR and newline each become one
    // space. The card is printed on failure.
    for (const auto& c : cases)
        EXPECT_EQ(spokenWords(c.card), c.said) << c.card;
}

TEST(CardVoice, SaysAndPreparesTheWordsOnlyWhenWantedAndPossible)
{
    // One card with a reading in 《》 and one plain kana card, so preparing the set must send both
    // spoken forms.
    const CardSet set = testing::cardSetOf({"猫《ねこ》", "いぬ"});
    // Eight combinations, and only one of them, wanted with nothing missing, may speak.
    for (bool wanted : {false, true}) {
        for (MissingForSpeech missing : {MissingForSpeech::Nothing, MissingForSpeech::Program,
                                         MissingForSpeech::Dictionary, MissingForSpeech::Voice}) {
            testing::RecordingWords output;
            // The voice learns up front what is missing and whether the player wants speech.
            CardVoice voice(output, missing, wanted);
            voice.prepare(set);
            voice.sayCard("猫《ねこ》");
            // Any missing piece silences the voice, even when speech is wanted.
            const bool speaks = wanted && missing == MissingForSpeech::Nothing;
            EXPECT_EQ(voice.speaks(), speaks);
            // The card's reading, not its printed text, reaches the output.
            EXPECT_EQ(output.said, speaks ? std::vector<std::string>{"ねこ"} : std::vector<std::string>{});
            using Prepared = std::vector<std::vector<std::string>>;
            // The whole set reaches the output as one batch of spoken words, in set order.
            const Prepared expected = speaks ? Prepared{{"ねこ", "いぬ"}} : Prepared{};
            EXPECT_EQ(output.prepared, expected);
        }
    }
}

TEST(CardVoice, SwitchedOnPreparesTheSetAlreadyLoaded)
{
    testing::RecordingWords output;
    // Starts switched off, so loading the set prepares nothing yet.
    CardVoice voice(output, MissingForSpeech::Nothing, false);
    voice.prepare(testing::cardSetOf({"猫《ねこ》", "いぬ"}));
    // Switching on sends the set loaded earlier, so its words can be made before the first card
    // turns.
    voice.setWanted(true);
    EXPECT_THAT(output.prepared, ElementsAre(ElementsAre("ねこ", "いぬ")));
    voice.setWanted(false);
    // Switched off again, cards go unsaid.
    voice.sayCard("いぬ");
    EXPECT_TRUE(output.said.empty());
    // Switching off prepares nothing new, so the single batch remains.
    EXPECT_EQ(output.prepared.size(), 1u);
}

TEST(WordsQueue, EachWordsMadeOnce)
{
    WordsQueue queue;
    // Repeats within one call collapse to one, in first-seen order.
    EXPECT_THAT(queue.toMake({"いぬ", "ねこ", "いぬ"}), ElementsAre("いぬ", "ねこ"));
    // ねこ was already handed out for making, so only とり is new.
    EXPECT_THAT(queue.toMake({"ねこ", "とり"}), ElementsAre("とり"));
    queue.made("いぬ", "/cache/inu.wav");
    // A word that failed to be made still counts as handled and is not handed out again.
    queue.made("とり", std::nullopt);
    // いぬ was made and とり failed, so both are settled and only さる is new.
    EXPECT_THAT(queue.toMake({"いぬ", "とり", "さる"}), ElementsAre("さる"));
}

TEST(WordsQueue, TheLastCardsWordsWaitForBeingMadeAndForTheVoice)
{
    WordsQueue queue;
    queue.toMake({"いぬ", "ねこ", "とり"});
    // The latest card's words are wanted before their file exists.
    queue.want("いぬ");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // not made yet
    queue.made("いぬ", "/cache/inu.wav");
    // Once the file is made, the wanted words come out of takeNext.
    EXPECT_EQ(queue.takeNext(), "/cache/inu.wav");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // said once

    queue.made("ねこ", "/cache/neko.wav");
    queue.made("とり", "/cache/tori.wav");
    queue.want("ねこ");
    queue.want("とり");                         // replaces ねこ, which never started
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // いぬ is still being said
    // finished reports that the playing file ended, which frees the voice for the waiting とり.
    queue.finished();
    EXPECT_EQ(queue.takeNext(), "/cache/tori.wav");
    queue.finished();
    // Nothing is wanted any more, so nothing follows.
    EXPECT_EQ(queue.takeNext(), std::nullopt);
}

TEST(WordsQueue, WordsThatCannotBeMadeAreNeverSaid)
{
    WordsQueue queue;
    queue.toMake({"いぬ"});
    queue.want("いぬ");
    // Making failed while the words were still wanted, so takeNext has nothing to give.
    queue.made("いぬ", std::nullopt);
    EXPECT_EQ(queue.takeNext(), std::nullopt);
}

// A stand-in for the engine: writes the arguments it was given, one a line,
// and the words file's contents, then exits with the given code.
std::filesystem::path recordingEngine(const testing::TempDir& dir, int exitCode)
{
    // The output path is the eighth argument, after -x, dictionary, -m, voice, -g, -6 and -ow, so
    // the script writes its wav there. The last argument is the words file, which it copies for
    // the test to read.
    const auto script = dir.write("engine", "#!/bin/sh\n"
                                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                                                (dir.path() / "arguments").string() +
                                                "\"\n"
                                                "eval last=\\${$#}\n"
                                                "cp \"$last\" \"" +
                                                (dir.path() / "words").string() +
                                                "\"\n"
                                                "echo wav > \"$8\"\n"
                                                "exit " +
                                                std::to_string(exitCode) + "\n");
    // Makes the script executable for its owner.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Quotes, shell separators, command substitution, pipes, option-like text, an embedded newline and
// a 5000-character run.
const std::string kHostileWords[] = {
    "\"いぬ'",
    "いぬ; touch pwned",
    "$(touch pwned)",
    "`touch pwned`",
    "-x /nonexistent",
    "--help",
    "いぬ\n-m /etc/passwd",
    "| touch pwned &",
    std::string(5000, 'a'),
};

TEST(SpeechEngine, CardTextNeverReachesTheCommandLine)
{
    for (const std::string& words : kHostileWords) {
        testing::TempDir dir;
        const SpeechEngine engine{recordingEngine(dir, 0), "/dictionary", "/voice.htsvoice"};
        const auto wav = dir.path() / "out.wav";
        {
            // Runs from the temporary folder, so a stray relative touch would create pwned where
            // the test looks.
            testing::InDirectory here(dir.path());
            EXPECT_EQ(synthesize(engine, words, wav), Synthesis::Written);
        }
        const std::string arguments = contents(dir.path() / "arguments");
        // The fixed options, then the output path, then a words file named after it with .txt; the
        // words are not among the arguments.
        EXPECT_EQ(arguments, "-x\n/dictionary\n-m\n/voice.htsvoice\n-g\n-6\n-ow\n" + wav.string() + "\n" +
                                 wav.string() + ".txt\n");
        // The file holds the words plus one trailing newline.
        EXPECT_EQ(contents(dir.path() / "words"), words + "\n");
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned"));
        EXPECT_FALSE(std::filesystem::exists(wav.string() + ".txt")) << "the words file is left behind";
    }
}

TEST(SpeechEngine, AFailingEngineLeavesNoFile)
{
    testing::TempDir dir;
    const SpeechEngine engine{recordingEngine(dir, 1), "/dictionary", "/voice.htsvoice"};
    const auto wav = dir.path() / "out.wav";
    // Exit code 1 must count as failure even though the script wrote an output file.
    EXPECT_EQ(synthesize(engine, "いぬ", wav), Synthesis::Failed);
    // The file written before the failure is removed.
    EXPECT_FALSE(std::filesystem::exists(wav));
    const SpeechEngine absent{dir.path() / "none", "/dictionary", "/voice.htsvoice"};
    // A program path that does not exist fails the same way.
    EXPECT_EQ(synthesize(absent, "いぬ", wav), Synthesis::Failed);
}

TEST(SpeechEngine, AnEngineThatTakesTooLongIsKilled)
{
    testing::TempDir dir;
    const auto pidFile = dir.path() / "pid";
    const auto script =
        dir.write("engine", "#!/bin/sh\necho $$ > \"" + pidFile.string() + "\"\necho wav > \"$8\"\nexec sleep 60\n");
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    const SpeechEngine engine{script, "/dictionary", "/voice.htsvoice"};
    const auto wav = dir.path() / "out.wav";

    // The engine would sleep a minute: the call comes back once the limit is
    // up, not when the engine gives up by itself.
    const std::chrono::milliseconds limit(300);
    const auto started = std::chrono::steady_clock::now();
    // A 300 ms limit against a 60 s sleep.
    EXPECT_EQ(synthesize(engine, "いぬ", wav, limit), Synthesis::TooLong);
    const auto took = std::chrono::steady_clock::now() - started;
    EXPECT_GE(took, limit);
    // The upper bound leaves 5 s for slow machines but is far short of the minute, so merely
    // waiting would fail it.
    EXPECT_LT(took, limit + std::chrono::seconds(5)) << "the engine was waited for, not killed";
    const pid_t pid = std::stoi(contents(pidFile));
    // Signal 0 only checks that the process exists; an unreaped child would still answer, so the
    // engine must be both killed and waited for.
    EXPECT_NE(kill(pid, 0), 0) << "the engine still runs";
    // The output written before the timeout is removed too.
    EXPECT_FALSE(std::filesystem::exists(wav));
}

TEST(SpeechEngine, TellsWhatIsMissing)
{
    testing::TempDir dir;
    // An empty file, not given execute permission here, counts as a missing program.
    const auto notAProgram = dir.write("program", "");
    // Each case spoils one of the three paths; the dictionary is replaced by the temporary folder,
    // which exists but holds no dictionary.
    const struct {
        SpeechEngine engine;
        MissingForSpeech missing;
    } cases[] = {
        {kEngine, MissingForSpeech::Nothing},
        {{dir.path() / "none", kEngine.dictionary, kEngine.voice}, MissingForSpeech::Program},
        {{notAProgram, kEngine.dictionary, kEngine.voice}, MissingForSpeech::Program},
        {{kEngine.program, dir.path(), kEngine.voice}, MissingForSpeech::Dictionary},
        {{kEngine.program, kEngine.dictionary, dir.path() / "none.htsvoice"}, MissingForSpeech::Voice},
    };
    // Program and dictionary are printed on failure to tell the cases apart.
    for (const auto& c : cases)
        EXPECT_EQ(missingForSpeech(c.engine), c.missing) << c.engine.program << " " << c.engine.dictionary;
}

// A 16-bit mono WAV file at 1000 Hz of the given samples.
std::string wavOf(const std::vector<std::int16_t>& samples)
{
    // Little-endian bytes, lowest first: le(2000, 4) gives 208, 7, 0, 0.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s += char(v >> (8 * i) & 0xFF);
        return s;
    };
    std::string data;
    for (std::int16_t s : samples)
        data += le(std::uint16_t(s), 2);
    // PCM format 1, one channel, 1000 Hz, byte rate 2000, block align 2, 16 bits; the RIFF size
    // counts the 36 header bytes after it plus the data.
    return "RIFF" + le(std::uint32_t(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(1000, 4) + le(2000, 4) + le(2, 2) + le(16, 2) + "data" + le(std::uint32_t(data.size()), 4) + data;
}

TEST(SpeechCache, SilenceBeforeTheWordsIsCutToTheLeadIn)
{
    testing::TempDir dir;
    std::vector<std::int16_t> samples(500, 100);  // quiet: below 1 % of full scale
    // The 5 after the loud samples is quiet, yet it stays: only the silence before the words is
    // trimmed.
    samples.insert(samples.end(), {20000, -20000, 5});
    const auto wav = dir.write("w.wav", wavOf(samples));
    ASSERT_TRUE(trimLeadingSilence(wav, 0.01));  // 10 samples at 1000 Hz
    // 500 quiet samples shrink to a 10-sample lead-in, and the words and what follows are
    // untouched.
    std::vector<std::int16_t> kept(10, 100);
    kept.insert(kept.end(), {20000, -20000, 5});
    EXPECT_EQ(contents(wav), wavOf(kept));

    // RIFF and WAVE tags with no format chunk, so nothing can be trimmed and the call returns
    // false.
    const auto notWav = dir.write("n.wav", "RIFF....WAVEjunk");
    EXPECT_FALSE(trimLeadingSilence(notWav, 0.01));
}

TEST(SpeechCache, OneFileATextAndVoice)
{
    testing::TempDir dir;
    const auto otherVoice = dir.write("other.htsvoice", "x");
    const SpeechEngine other{kEngine.program, kEngine.dictionary, otherVoice};
    // The name depends on the words and the voice, and sits directly in the cache folder.
    const auto inu = speechFile("/cache", kEngine, "いぬ");
    EXPECT_EQ(inu.parent_path(), "/cache");
    // The same words give the same name, so a later request finds the earlier file.
    EXPECT_EQ(speechFile("/cache", kEngine, "いぬ"), inu);
    EXPECT_NE(speechFile("/cache", kEngine, "ねこ"), inu);
    // A different voice gives a different file, so speech from one voice is not played for
    // another.
    EXPECT_NE(speechFile("/cache", other, "いぬ"), inu);
}

// The real engine, dictionary and voice.
TEST(SpeechCache, WordsAreMadeOnceAndKept)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "speech";
    // The speech folder is not created beforehand; the call must create it.
    const auto file = cachedSpeech(cache, kEngine, "いぬ");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, speechFile(cache, kEngine, "いぬ"));
    EXPECT_THAT(filesIn(cache), ElementsAre(file->filename().string()));  // nothing else left behind
    // Played from the cache: what is there is not made again.
    std::ofstream(*file, std::ios::app) << "kept";
    EXPECT_EQ(cachedSpeech(cache, kEngine, "いぬ"), file);
    EXPECT_EQ(contents(*file).substr(contents(*file).size() - 4), "kept");

    // A lone space gives no file, nor does a missing engine program, and neither adds anything to
    // the cache.
    EXPECT_EQ(cachedSpeech(cache, kEngine, " "), std::nullopt);
    EXPECT_EQ(cachedSpeech(cache, {dir.path() / "none", kEngine.dictionary, kEngine.voice}, "ねこ"), std::nullopt);
    EXPECT_THAT(filesIn(cache), ElementsAre(file->filename().string()));
}

TEST(SpeechCache, WordsLeftHalfMadeByAClosedGameAreRemoved)
{
    testing::TempDir dir;
    // Five minutes back, past the one-minute age given below.
    const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::minutes(5);
    for (const char* name : {"a.wav", "a.wav.part-99-0", "b.wav.part-99-1"})
        dir.write(name, "wav");
    std::filesystem::create_directory(dir.path() / "c.wav.part-99-2");
    // The finished a.wav is aged too, to show that age alone removes only part files.
    for (const char* name : {"a.wav", "a.wav.part-99-0", "c.wav.part-99-2"})
        std::filesystem::last_write_time(dir.path() / name, old);

    removeAbandonedSpeech(dir.path(), std::chrono::minutes(1));
    // Only old half-made files go: b may still be being made, c is no file.
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("a.wav", "b.wav.part-99-1", "c.wav.part-99-2"));

    removeAbandonedSpeech(dir.path() / "gone", std::chrono::minutes(1));  // no cache yet: nothing to do
}

TEST(SpeechEngine, HostileWordsAreSaidOrRefusedSafely)
{
    for (const std::string& words : kHostileWords) {
        testing::TempDir dir;
        // Runs in the temporary folder, so a relative pwned would appear where it is checked.
        testing::InDirectory here(dir.path());
        const auto cache = dir.path() / "speech";
        // The real engine may speak the words or decline them; either result is accepted.
        const auto file = cachedSpeech(cache, kEngine, words);
        if (file) {
            // Over 44 bytes, the size of a bare PCM header, so sound was made.
            EXPECT_GT(std::filesystem::file_size(*file), 44u);
        }
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned")) << words;
        // One file if speech was made and none if declined, so nothing half-made remains.
        EXPECT_EQ(filesIn(cache).size(), file ? 1u : 0u) << words;
    }
}

// The reading Open JTalk's own analysis gives a word, in hiragana.
std::string analysedReading(const testing::TempDir& dir, const std::string& words)
{
    // One line of words, in the file the command names last.
    const auto input = dir.write("analyse.txt", words + "\n");
    const auto trace = dir.path() / "trace.txt";
    const std::string command = kEngine.program.string() + " -x " + kEngine.dictionary.string() + " -m " +
                                kEngine.voice.string() + " -ot " + trace.string() + " -ow /dev/null " +
                                input.string();
    // std::system hands the line to the shell, with paths from the temporary folder; the -ot trace
    // records the analysis, and the sound goes to /dev/null.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // "猫,名詞,一般,*,*,*,*,猫,ネコ,ネコ,1/2,C1,0": the reading is the ninth field.
    std::ifstream in(trace);
    std::string line;
    std::string reading;
    // Stops at the label section; only lines with more than nine comma fields hold a reading, in
    // field index 8.
    while (std::getline(in, line) && line != "[Output label]") {
        std::vector<std::string> fields;
        std::stringstream split(line);
        for (std::string field; std::getline(split, field, ',');)
            fields.push_back(field);
        if (fields.size() > 9)
            reading += fields[8];
    }
    // Katakana to hiragana: the same letter is 0x60 lower.
    std::string out;
    for (std::size_t i = 0; i < reading.size();) {
        // A lead byte 1110xxxx starts a three-byte sequence, which is where katakana lie. ネ is E3
        // 83 8D, giving 0x3000 | 0xC0 | 0x0D = 0x30CD.
        char32_t c = (reading[i] & 0xF0) == 0xE0 ? (char32_t(reading[i] & 0x0F) << 12) |
                                                       (char32_t(reading[i + 1] & 0x3F) << 6) |
                                                       char32_t(reading[i + 2] & 0x3F)
                                                 : char32_t(reading[i]);
        // Skips three bytes after such a lead byte and one byte otherwise.
        i += (reading[i] & 0xF0) == 0xE0 ? 3 : 1;
        // ァ U+30A1 to ヶ U+30F6 have hiragana 0x60 lower: 0x30CD becomes 0x306D, ね.
        if (c >= U'ァ' && c <= U'ヶ')
            c -= 0x60;
        // Encodes the character back into UTF-8.
        appendUtf8(out, c);
    }
    return out;
}

// Seconds of sound in a WAV file the engine wrote.
double wavSeconds(const std::filesystem::path& file)
{
    const std::string bytes = contents(file);
    const auto number = [&](std::size_t at) {
        return std::uint32_t(static_cast<unsigned char>(bytes.at(at))) |
               std::uint32_t(static_cast<unsigned char>(bytes.at(at + 1))) << 8 |
               std::uint32_t(static_cast<unsigned char>(bytes.at(at + 2))) << 16 |
               std::uint32_t(static_cast<unsigned char>(bytes.at(at + 3))) << 24;
    };
    // The data size over twice the sample rate at offset 24, counting one 16-bit channel: 88200
    // data bytes at 22050 Hz give 2 seconds.
    return double(number(bytes.find("data") + 4)) / (2.0 * number(24));
}

// A kanji card is read as Open JTalk's analysis reads it: what the game says
// lasts as long as the reading said in kana (the accent may differ).
TEST(SpeechCache, KanjiAreReadAsOpenJTalksAnalysisReadsThem)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "speech";
    const struct {
        const char* card;
        const char* reading;
    } cases[] = {{"猫", "ねこ"}, {"新幹線", "しんかんせん"}, {"大きい犬", "おおきいいぬ"}};
    for (const auto& c : cases) {
        // Confirms the dictionary's reading first, so the kana speech is the right thing to
        // compare against.
        EXPECT_EQ(analysedReading(dir, c.card), c.reading);
        const auto kanji = cachedSpeech(cache, kEngine, spokenWords(c.card));
        const auto kana = cachedSpeech(cache, kEngine, c.reading);
        ASSERT_TRUE(kanji && kana);
        // Accent may differ, so only the lengths must agree, within 10 % of the kana file.
        EXPECT_NEAR(wavSeconds(*kanji), wavSeconds(*kana), 0.1 * wavSeconds(*kana)) << c.card;
    }
}

TEST(SpeechCache, AReadingGivenWinsOverTheDictionarys)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "speech";
    // The comparison only means something if the dictionary alone reads 今日 another way.
    ASSERT_NE(analysedReading(dir, "今日"), "こんにち");
    const auto given = cachedSpeech(cache, kEngine, spokenWords("今日《こんにち》"));
    const auto plain = cachedSpeech(cache, kEngine, spokenWords("今日"));
    const auto reading = cachedSpeech(cache, kEngine, "こんにち");
    ASSERT_TRUE(given && plain && reading);
    // The given reading yields the very bytes that the kana alone yield.
    EXPECT_TRUE(contents(*given) == contents(*reading));
    // The bare kanji are read by the dictionary, so they must sound different.
    EXPECT_FALSE(contents(*given) == contents(*plain));
}

}  // namespace
}  // namespace numorika
