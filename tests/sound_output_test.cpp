/*
 * Checks that the Qt sound output picks a playable source and never blocks. isPlayableWav must
 * accept only WAVE files with a PCM or float format chunk and some sample bytes. sourceFor must
 * try the current folder, then the game's sound of the same name, then a chime built into the Qt
 * resources. A QtSoundOutput must take cues and close without any audio device. The wav helper
 * builds each test file byte by byte, so each case differs from a playable file in a single
 * respect.
 */
#include "qt/sound_output.h"
#include "sound/wav_file.h"
#include "temp_files.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

namespace numorika {
namespace {

const std::filesystem::path kSounds = NUMORIKA_DATA_DIR "/sounds";

// A RIFF WAVE header with one format chunk of the given format tag, and a
// data chunk of dataBytes bytes.
std::string wav(std::uint16_t formatTag, std::uint32_t dataBytes, bool withFormat = true)
{
    // Little-endian packing, as RIFF needs: le32(16) gives the bytes 16, 0, 0, 0.
    auto le32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    std::string format = "fmt " + le32(16) + le16(formatTag) + le16(1) + le32(22050) + le32(44100) + le16(2) + le16(16);
    // An unknown LIST chunk of odd size 3, plus its pad byte, comes before the format chunk, so a
    // reader must skip chunks by their size and round odd sizes up. For wav(1, 4) the file is 60
    // bytes: 8 of RIFF header, 4 of WAVE, 12 of LIST, 24 of fmt and 12 of data.
    std::string body = "WAVE" + std::string("LIST") + le32(3) + "abc" + std::string(1, '\0');
    if (withFormat)
        body += format;
    body += "data" + le32(dataBytes) + std::string(dataBytes, '\0');
    return "RIFF" + le32(std::uint32_t(body.size())) + body;
}

// The cutShort case keeps 30 of those 60 bytes, so it ends inside the size field of the format
// chunk, which starts at byte 24.
TEST(PlayableWav, TellsWavFilesTheSoundOutputCanPlay)
{
    testing::TempDir dir;
    struct Case {
        const char* name;
        std::string bytes;
        bool playable;
    } cases[] = {
        {"pcm", wav(1, 4), true},
        {"float", wav(3, 4), true},
        {"mp3InWav", wav(0x55, 4), false},
        {"noFormatChunk", wav(1, 4, false), false},
        {"noSamples", wav(1, 0), false},
        {"cutShort", wav(1, 4).substr(0, 30), false},
        {"text", "this is not a sound", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlayableWav(dir.write(c.name, c.bytes)), c.playable) << c.name;
    EXPECT_FALSE(isPlayableWav(dir.path() / "missing.wav"));
    // The game's own sounds, including those with non-ASCII names, must all pass.
    for (const char* name : {"snd011.wav", "snd031.wav", "がんばれ.wav", "やったね.wav", "default.wav"})
        EXPECT_TRUE(isPlayableWav(kSounds / name)) << name;
}

TEST(SoundOutputSource, CurrentFolderThenTheGamesSoundsThenTheBuiltInChime)
{
    testing::TempDir dir;
    const auto own = dir.write("snd011.wav", wav(1, 4));
    const auto broken = dir.write("snd031.wav", "not a wav");
    const auto fromFile = [](const std::filesystem::path& p) { return QUrl::fromLocalFile(QString::fromStdString(p.string())); };

    EXPECT_EQ(QtSoundOutput::sourceFor(own.string(), kSounds), fromFile(own));
    // A file that exists but does not play is passed over for the game's sound of the same file
    // name.
    EXPECT_EQ(QtSoundOutput::sourceFor(broken.string(), kSounds), fromFile(kSounds / "snd031.wav"));
    EXPECT_EQ(QtSoundOutput::sourceFor((dir.path() / "やったね.wav").string(), kSounds), fromFile(kSounds / "やったね.wav"));
    // Neither folder holds a playable file, so only the built-in chime is left.
    const QUrl chime = QtSoundOutput::sourceFor((dir.path() / "snd031.wav").string(), dir.path() / "nowhere");
    EXPECT_EQ(chime.scheme(), "qrc");
    // A qrc URL with the path /x names the resource :/x, so a leading colon turns the path into a
    // resource name to look up.
    EXPECT_TRUE(QFile(":" + chime.path()).exists()) << "the built-in chime is not built in";
}

// Run with no sound server to reach (see tests/CMakeLists.txt): every cue,
// found or not, is handed over and the game goes on silently; closing the
// output does not wait for sounds that can never finish.
TEST(SoundOutputWithoutAudio, PlaysNothingAndNeverHangs)
{
    // QCoreApplication holds on to argc and argv, so both must outlive app; argv ends with a null
    // pointer, as main's does.
    int argc = 1;
    char name[] = "sound_output_tests";
    char* argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    testing::TempDir dir;
    dir.write("snd031.wav", "not a wav");
    {
        // The inner scope closes the output while the application object still exists.
        QtSoundOutput output(kSounds);
        output.preload({(kSounds / "snd011.wav").string()});
        // A missing file and a repeated cue must neither stop nor block the output.
        for (const char* name : {"snd011.wav", "snd031.wav", "missing.wav", "snd011.wav"})
            output.play((dir.path() / name).string());
        // Lets queued events run once before closing; the test passes simply by returning.
        QCoreApplication::processEvents();
    }
}

}  // namespace
}  // namespace numorika
