// The spoken words kept in the player's cache: made once, cut to their
// lead-in, read as the dictionary or the card's own reading says.
#include "services/unicode_text.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "speech/spoken_words.h"
#include "installed_engine.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::contents;
using testing::filesIn;

// Every test here runs the engine, dictionary and voice that the game installs.
const SpeechEngine& kEngine = testing::kInstalledEngine;

std::string wavOf(const std::vector<std::int16_t>& samples)
{
    // Writes v as little-endian bytes, lowest first; le(1000, 4) gives 232, 3, 0, 0.
    auto le = [](std::uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i)
            s += char(v >> (8 * i) & 0xFF);
        return s;
    };
    std::string data;
    for (std::int16_t s : samples)
        data += le(std::uint16_t(s), 2);
    // A 44-byte header for 16-bit mono PCM at 1000 Hz: byte rate 2000 and block align 2, so one
    // sample lasts one millisecond, and the RIFF size is 36 plus the data bytes.
    return "RIFF" + le(std::uint32_t(36 + data.size()), 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(1000, 4) + le(2000, 4) + le(2, 2) + le(16, 2) + "data" + le(std::uint32_t(data.size()), 4) + data;
}

// Quiet: below 1 % of full scale.
std::vector<std::int16_t> quiet(std::size_t samples)
{
    // 100 out of a full scale of 32767 is about 0.3 %.
    return std::vector<std::int16_t>(samples, 100);
}

// Joins two runs of samples in order; the first is taken by value and extended, so cases can be
// written as sums.
std::vector<std::int16_t> operator+(std::vector<std::int16_t> before, const std::vector<std::int16_t>& after)
{
    before.insert(before.end(), after.begin(), after.end());
    return before;
}

// One trimming case: the samples written to the file and the samples expected after trimSilence.
struct Trimming {
    const char* what;
    std::vector<std::int16_t> made;
    std::vector<std::int16_t> kept;  // with 10 samples of lead-in and 5 of tail
};

TEST(SpeechCache, SilenceBeforeAndAfterTheWordsIsCutToABreath)
{
    // The 5 in the middle is quiet too, yet the cases keep it: silence is cut only at the ends.
    const std::vector<std::int16_t> words{20000, 5, -20000};
    // 500 quiet samples before the words become 10, and 300 after become 5; runs already shorter
    // than that stay whole.
    const Trimming cases[] = {
        {"silence on both sides", quiet(500) + words + quiet(300), quiet(10) + words + quiet(5)},
        {"less than a breath on both sides", quiet(3) + words + quiet(2), quiet(3) + words + quiet(2)},
        {"no silence", words, words},
        {"nothing loud: only the lead-in cut", quiet(50), quiet(10)},
    };
    testing::TempDir dir;
    for (const Trimming& trimming : cases) {
        SCOPED_TRACE(trimming.what);
        // Each case writes the same file name, so every trim starts from freshly written samples.
        const auto wav = dir.write("w.wav", wavOf(trimming.made));
        // A lead-in of 0.01 s and a tail of 0.005 s are 10 and 5 samples at the 1000 Hz of wavOf.
        ASSERT_TRUE(trimSilence(wav, 0.01, 0.005));  // at 1000 Hz
        EXPECT_EQ(contents(wav), wavOf(trimming.kept));
    }
    // Has the RIFF and WAVE tags but no chunks, so trimSilence must report failure.
    const auto notWav = dir.write("n.wav", "RIFF....WAVEjunk");
    EXPECT_FALSE(trimSilence(notWav, 0.01, 0.005));
}

TEST(SpeechCache, OneFileATextAndVoice)
{
    testing::TempDir dir;
    const auto otherVoice = dir.write("other.htsvoice", "x");
    const SpeechEngine other{kEngine.program, kEngine.dictionary, otherVoice};
    // The name depends on the words and the engine's voice, and lies directly in the cache folder.
    const auto inu = speechFile("/cache", kEngine, "いぬ");
    EXPECT_EQ(inu.parent_path(), "/cache");
    EXPECT_EQ(speechFile("/cache", kEngine, "いぬ"), inu);
    EXPECT_NE(speechFile("/cache", kEngine, "ねこ"), inu);
    // Only the voice differs, yet the file differs, so speech made with one voice is not served
    // for another.
    EXPECT_NE(speechFile("/cache", other, "いぬ"), inu);
}

// The real engine, dictionary and voice.
TEST(SpeechCache, WordsAreMadeOnceAndKept)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "speech";
    // The speech folder does not exist yet; the call must create it.
    const auto file = cachedSpeech(cache, kEngine, "いぬ");
    ASSERT_TRUE(file);
    EXPECT_EQ(*file, speechFile(cache, kEngine, "いぬ"));
    EXPECT_THAT(filesIn(cache), ElementsAre(file->filename().string()));  // nothing else left behind
    // Played from the cache: what is there is not made again.
    std::ofstream(*file, std::ios::app) << "kept";
    EXPECT_EQ(cachedSpeech(cache, kEngine, "いぬ"), file);
    EXPECT_EQ(contents(*file).substr(contents(*file).size() - 4), "kept");

    // Words that are only a space give nothing, and so does a missing engine program; neither
    // leaves a file in the cache.
    EXPECT_EQ(cachedSpeech(cache, kEngine, " "), std::nullopt);
    EXPECT_EQ(cachedSpeech(cache, {dir.path() / "none", kEngine.dictionary, kEngine.voice}, "ねこ"), std::nullopt);
    EXPECT_THAT(filesIn(cache), ElementsAre(file->filename().string()));
}

TEST(SpeechCache, WordsLeftHalfMadeByAClosedGameAreRemoved)
{
    testing::TempDir dir;
    // Five minutes back, well past the one-minute limit passed below.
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

std::string analysedReading(const testing::TempDir& dir, const std::string& words)
{
    // The words go into a file named on the command line; every path comes from the temporary
    // folder or the engine.
    const auto input = dir.write("analyse.txt", words + "\n");
    const auto trace = dir.path() / "trace.txt";
    const std::string command = kEngine.program.string() + " -x " + kEngine.dictionary.string() + " -m " +
                                kEngine.voice.string() + " -ot " + trace.string() + " -ow /dev/null " +
                                input.string();
    // Runs through the shell; the -ot trace records the engine's text analysis, and the sound is
    // thrown away into /dev/null.
    EXPECT_EQ(std::system(command.c_str()), 0);
    // "猫,名詞,一般,*,*,*,*,猫,ネコ,ネコ,1/2,C1,0": the reading is the ninth field.
    std::ifstream in(trace);
    std::string line;
    std::string reading;
    // Reads up to the label section; only lines with more than nine comma fields carry a reading,
    // in field index 8.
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
        // Decodes three-byte UTF-8 sequences, whose lead byte is 1110xxxx, where katakana lie. For
        // ネ the bytes E3 83 8D give 0x3000 | 0xC0 | 0x0D = 0x30CD.
        char32_t c = (reading[i] & 0xF0) == 0xE0 ? (char32_t(reading[i] & 0x0F) << 12) |
                                                       (char32_t(reading[i + 1] & 0x3F) << 6) |
                                                       char32_t(reading[i + 2] & 0x3F)
                                                 : char32_t(reading[i]);
        // Steps over the three bytes just decoded, or passes any other byte through on its own.
        i += (reading[i] & 0xF0) == 0xE0 ? 3 : 1;
        // ァ to ヶ is the katakana range that has hiragana matches; 0x30CD - 0x60 = 0x306D, which is
        // ね.
        if (c >= U'ァ' && c <= U'ヶ')
            c -= 0x60;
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
    // The data size divided by twice the sample rate at offset 24, counting one 16-bit channel:
    // 44100 data bytes at 22050 Hz give 1 second.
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
        // First confirms the dictionary's own reading, so the length check below compares against
        // the right kana.
        EXPECT_EQ(analysedReading(dir, c.card), c.reading);
        const auto kanji = cachedSpeech(cache, kEngine, spokenWords(c.card));
        const auto kana = cachedSpeech(cache, kEngine, c.reading);
        ASSERT_TRUE(kanji && kana);
        // Accent may differ between the two, so the files are compared by length within 10 %, not
        // byte for byte.
        EXPECT_NEAR(wavSeconds(*kanji), wavSeconds(*kana), 0.1 * wavSeconds(*kana)) << c.card;
    }
}

TEST(SpeechCache, AReadingGivenWinsOverTheDictionarys)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "speech";
    // The test only means something if the dictionary alone reads 今日 some other way.
    ASSERT_NE(analysedReading(dir, "今日"), "こんにち");
    const auto given = cachedSpeech(cache, kEngine, spokenWords("今日《こんにち》"));
    const auto plain = cachedSpeech(cache, kEngine, spokenWords("今日"));
    const auto reading = cachedSpeech(cache, kEngine, "こんにち");
    ASSERT_TRUE(given && plain && reading);
    // The given reading must produce the same bytes as the plain kana, and the bare kanji must
    // not.
    EXPECT_TRUE(contents(*given) == contents(*reading));
    EXPECT_FALSE(contents(*given) == contents(*plain));
}

}  // namespace
}  // namespace numorika
