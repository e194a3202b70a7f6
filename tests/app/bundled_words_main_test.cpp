// The words of the game's own sets made when the game is built: each card's
// words in the very file, name and bytes, that the game would make into the
// player's cache, so that the game finds them by the same look-up; made
// again only for what changed. The real engine, dictionary and voice.
#include "speech/speech_cache.h"
#include "temp_files.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace numorika {
namespace {

using ::testing::UnorderedElementsAreArray;

const SpeechEngine kEngine{NUMORIKA_OPEN_JTALK, NUMORIKA_OPEN_JTALK_DICTIONARY,
                           std::filesystem::path(NUMORIKA_DATA_DIR) / "voice/mei_normal.htsvoice"};

int makeBundledWords(const std::filesystem::path& crdir, const std::filesystem::path& outDir)
{
    const auto text = [](const std::filesystem::path& path) { return QString::fromStdString(path.string()); };
    return QProcess::execute(QStringLiteral(NUMORIKA_BUNDLED_WORDS),
                             {text(kEngine.program), text(kEngine.dictionary), text(kEngine.voice), text(crdir),
                              text(outDir)});
}

std::vector<std::string> namesOf(const std::vector<std::filesystem::path>& files)
{
    std::vector<std::string> names;
    for (const auto& file : files)
        names.push_back(file.filename().string());
    return names;
}

TEST(BundledWords, EachCardsWordsAsTheGamesCacheHoldsThem)
{
    ASSERT_EQ(missingForSpeech(kEngine), MissingForSpeech::Nothing);
    testing::TempDir dir;
    const auto crdir = dir.folder("crdir");
    dir.write("crdir/doubutsu.txt", "猫《ねこ》、いぬ、end、どうぶつ、");
    dir.folder("crdir/more");
    dir.write("crdir/more/iro.txt", "あか、いぬ、end、いろ、");  // いぬ twice: one file
    dir.write("crdir/notes.txt", "no set here");
    const auto out = dir.path() / "share/speech";
    ASSERT_EQ(makeBundledWords(crdir, out), 0);

    // What the game would make into its cache for the same cards.
    const auto cache = dir.path() / "cache";
    // The cards', and how a turn went.
    const std::vector<std::string> words{"ねこ", "いぬ", "あか", "そろった！", "ざんねん"};
    std::vector<std::filesystem::path> cached;
    for (const std::string& w : words) {
        const auto file = cachedSpeech(cache, kEngine, w);
        ASSERT_TRUE(file) << w;
        cached.push_back(*file);
    }
    ASSERT_THAT(testing::filesIn(out), UnorderedElementsAreArray(namesOf(cached)));
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(testing::contents(out / cached[i].filename()), testing::contents(cached[i])) << words[i];
        EXPECT_EQ(bundledSpeech(out, kEngine, words[i]), out / cached[i].filename());
    }

    // A card gone from its set: its words go, the others are kept as they were.
    dir.write("crdir/more/iro.txt", "あお、いぬ、end、いろ、");
    const auto keptSince = std::filesystem::last_write_time(out / cached[0].filename());
    ASSERT_EQ(makeBundledWords(crdir, out), 0);
    EXPECT_FALSE(std::filesystem::exists(out / cached[2].filename()));
    EXPECT_EQ(std::filesystem::last_write_time(out / cached[0].filename()), keptSince);
    EXPECT_EQ(testing::contents(out / speechFile(out, kEngine, "あお").filename()),
              testing::contents(*cachedSpeech(cache, kEngine, "あお")));
    EXPECT_EQ(testing::filesIn(out).size(), 5u);
}

}  // namespace
}  // namespace numorika
