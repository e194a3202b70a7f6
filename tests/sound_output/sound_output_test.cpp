#include "sound_output/sound_output.h"
#include "services/current_directory.h"
#include "sound/wav_file.h"
#include "speech/speech_cache.h"
#include "temp_files.h"

#include <QCoreApplication>
#include <QFile>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numorika {
namespace {

const std::filesystem::path kSounds = NUMORIKA_DATA_DIR "/sounds";

std::string le32(std::uint32_t v)
{
    return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
}

std::string le16(std::uint16_t v)
{
    return {char(v), char(v >> 8)};
}

// A format chunk of the given format tag, with extra bytes after its 16 and
// the pad byte that keeps an odd-sized chunk's end even.
std::string formatChunk(std::uint16_t formatTag, std::uint32_t extraBytes = 0)
{
    return "fmt " + le32(16 + extraBytes) + le16(formatTag) + le16(1) + le32(22050) + le32(44100) + le16(2) +
           le16(16) + std::string(extraBytes + (extraBytes & 1), '\0');
}

std::string riffWave(const std::string& chunks)
{
    return "RIFF" + le32(std::uint32_t(4 + chunks.size())) + "WAVE" + chunks;
}

// A RIFF WAVE file with an odd-sized chunk of other things, one format chunk
// of the given format tag, and a data chunk of dataBytes bytes.
std::string wav(std::uint16_t formatTag, std::uint32_t dataBytes, bool withFormat = true)
{
    std::string chunks = "LIST" + le32(3) + "abc" + std::string(1, '\0');
    if (withFormat)
        chunks += formatChunk(formatTag);
    return riffWave(chunks + "data" + le32(dataBytes) + std::string(dataBytes, '\0'));
}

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
        // The sound output would wait for ever for the samples a cut file
        // promises.
        {"samplesCutShort", wav(1, 4).substr(0, wav(1, 4).size() - 1), false},
        {"oddSizedFormat", riffWave(formatChunk(1, 3) + "data" + le32(2) + "ab"), true},
        {"text", "this is not a sound", false},
        {"empty", "", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isPlayableWav(dir.write(c.name, c.bytes)), c.playable) << c.name;
    EXPECT_FALSE(isPlayableWav(dir.path() / "missing.wav"));
    for (const char* name : {"snd011.wav", "snd031.wav", "がんばれ.wav", "やったね.wav", "default.wav"})
        EXPECT_TRUE(isPlayableWav(kSounds / name)) << name;
}

QUrl fromFile(const std::filesystem::path& path)
{
    return QUrl::fromLocalFile(QString::fromStdString(path.string()));
}

TEST(SoundOutputSource, CurrentFolderThenTheGamesSoundsThenTheBuiltInChime)
{
    testing::TempDir dir;
    const auto own = dir.write("snd011.wav", wav(1, 4));
    const auto broken = dir.write("snd031.wav", "not a wav");

    EXPECT_EQ(QtSoundOutput::sourceFor(own.string(), kSounds), fromFile(own));
    EXPECT_EQ(QtSoundOutput::sourceFor(broken.string(), kSounds), fromFile(kSounds / "snd031.wav"));
    EXPECT_EQ(QtSoundOutput::sourceFor((dir.path() / "やったね.wav").string(), kSounds), fromFile(kSounds / "やったね.wav"));
    const QUrl chime = QtSoundOutput::sourceFor((dir.path() / "snd031.wav").string(), dir.path() / "nowhere");
    EXPECT_EQ(chime.scheme(), "qrc");
    EXPECT_TRUE(QFile(":" + chime.path()).exists()) << "the built-in chime is not built in";
}

// Reading a named pipe, a device or a folder could wait for ever (a pipe
// until someone writes to it), and would hold up the sound thread and with
// it closing the game. Such a cue file is passed over without being opened.
// A test that hangs here is stopped by its CTest TIMEOUT.
TEST(SoundOutputSource, ACueFileThatIsNoPlainFileIsPassedOverWithoutWaiting)
{
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& cue)> make;
    } cases[] = {
        {"namedPipe", [](const auto& cue) { mkfifo(cue.c_str(), 0600); }},
        {"folder", [](const auto& cue) { std::filesystem::create_directory(cue); }},
        {"device", [](const auto& cue) { std::filesystem::create_symlink("/dev/zero", cue); }},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        const auto cue = dir.path() / "snd011.wav";
        c.make(cue);
        EXPECT_EQ(QtSoundOutput::sourceFor(cue.string(), kSounds), fromFile(kSounds / "snd011.wav")) << c.name;
    }
}

TEST(SoundOutputSource, ACueFileThePlayerMayNotReadIsPassedOver)
{
    testing::TempDir dir;
    const auto cue = dir.write("snd011.wav", wav(1, 4));
    ASSERT_EQ(QtSoundOutput::sourceFor(cue.string(), kSounds), fromFile(cue));
    chmod(cue.c_str(), 0);
    chmod(dir.path().c_str(), 0755);
    EXPECT_TRUE(testing::holdsForNobody(
        [&] { return QtSoundOutput::sourceFor(cue.string(), kSounds) == fromFile(kSounds / "snd011.wav"); }));
}

TEST(SoundOutputSource, AfterTheCurrentFolderIsRemovedTheCuesAreTheGamesOwn)
{
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    std::filesystem::remove(dir.path());
    for (const Cue cue : kAllCues) {
        const std::string name = cueFileLiteral(cue) + 1;  // without the leading backslash
        EXPECT_EQ(QtSoundOutput::sourceFor(cuePath(cue, currentDirectory()), kSounds), fromFile(kSounds / name));
    }
}

// Qt runs no event loop, on any thread, without an application object.
class WithApplication : public ::testing::Test {
    int argc_ = 1;
    char name_[19] = "sound_output_tests";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication app_{argc_, argv_};
};

class SoundThreadClosing : public WithApplication {};

TEST_F(SoundThreadClosing, DoesTheWorkHandedOverThenDeletesTheWorker)
{
    // Set on the sound thread: Qt's wait for it to end is no order that
    // ThreadSanitizer sees.
    std::atomic<bool> done = false;
    std::atomic<bool> deleted = false;
    auto* worker = new QObject;
    QObject::connect(worker, &QObject::destroyed, [&] { deleted = true; });
    {
        SoundThread thread(worker, std::chrono::seconds(10));
        QMetaObject::invokeMethod(worker, [&] { done = true; });
    }
    EXPECT_TRUE(done);
    EXPECT_TRUE(deleted);
}

// Were closing to wait for the thread, this test would hang until its CTest
// TIMEOUT; were it to delete the running thread, Qt would abort.
TEST_F(SoundThreadClosing, GoesOnWithoutAThreadStuckOnAFile)
{
    testing::TempDir dir;
    const auto pipe = dir.path() / "pipe";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::binary_semaphore workerGone{0};
    auto* worker = new QObject;
    QObject::connect(worker, &QObject::destroyed, [&] { workerGone.release(); });
    {
        SoundThread thread(worker, std::chrono::milliseconds(50));
        // Opening a pipe to read waits until it is opened to write.
        QMetaObject::invokeMethod(worker, [&] { ::close(::open(pipe.c_str(), O_RDONLY)); });
    }
    // Frees the thread left behind: it ends, deleting its worker, and is
    // deleted itself by this thread's next round of events.
    ::close(::open(pipe.c_str(), O_WRONLY));
    workerGone.acquire();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Run with no sound server to reach (see tests/CMakeLists.txt): every cue,
// found or not, is handed over and the game goes on silently, saying once
// why; closing the output does not wait for sounds that can never finish.
// A hang is caught by the test's CTest TIMEOUT.
class SoundOutputWithoutAudio : public WithApplication {};

TEST_F(SoundOutputWithoutAudio, SaysSoOnceAndNeverHangs)
{
    testing::TempDir dir;
    dir.write("snd031.wav", "not a wav");
    mkfifo((dir.path() / "snd011.wav").c_str(), 0600);

    ::testing::internal::CaptureStderr();
    {
        QtSoundOutput output(kSounds);
        output.preload(cuePaths(dir.path().string()));
        for (const char* name : {"snd011.wav", "snd031.wav", "missing.wav", "snd011.wav"})
            output.play((dir.path() / name).string());
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    const std::string noDevice = "numorika: no sound: no audio output device\n";
    EXPECT_NE(said.find(noDevice), std::string::npos) << said;
    EXPECT_EQ(said.find(noDevice), said.rfind(noDevice)) << said;
}

// A card's words are made by the engine in the background: the game hands
// them over and goes on while the engine still runs. Were they made on the
// game's thread, the engine would be gone (done, or stopped after two
// seconds) by the time the game went on.
TEST_F(SoundOutputWithoutAudio, WordsAreMadeWhileTheGameGoesOn)
{
    testing::TempDir dir;
    const auto pidFile = dir.path() / "pid";
    const auto letGo = dir.path() / "go";
    const auto engine = dir.write("engine", "#!/bin/sh\necho $$ > \"" + pidFile.string() + "\"\nwhile [ ! -e \"" +
                                                letGo.string() + "\" ]; do sleep 0.01; done\n");
    std::filesystem::permissions(engine, std::filesystem::perms::owner_all);
    QtSoundOutput output(kSounds, {engine, "/dictionary", "/voice.htsvoice"}, {{}, dir.path() / "cache"});

    output.sayWords("いぬ");
    for (int i = 0; i < 1000 && testing::contents(pidFile).empty(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const std::string pid = testing::contents(pidFile);
    ASSERT_FALSE(pid.empty()) << "the engine never started";
    EXPECT_EQ(kill(std::stoi(pid), 0), 0) << "the game waited for the engine";
    std::ofstream{letGo};
}

// Words a closed game left half made are cleared away when the next game
// starts, so that the cache does not fill with them.
TEST_F(SoundOutputWithoutAudio, WordsLeftHalfMadeAreClearedAway)
{
    testing::TempDir dir;
    const auto cache = dir.path() / "cache";
    std::filesystem::create_directory(cache);
    const auto halfMade = dir.write("cache/0123.wav.part-99-0", "RIFF");
    std::filesystem::last_write_time(halfMade, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));

    QtSoundOutput output(kSounds, {"/engine", "/dictionary", "/voice.htsvoice"}, {{}, cache});
    for (int i = 0; i < 500 && std::filesystem::exists(halfMade); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(std::filesystem::exists(halfMade));
}

// The words of the game's own sets, made when it was built, are played from
// where they were installed, the engine never run for them; words with no
// playable file there are made into the cache as any others. The engine
// here writes down each words it is given.
struct BundledCase {
    const char* name;
    // What stands where the bundled いぬ would be, if anything.
    std::optional<std::string> bundledFile;
    bool bundledFolderGiven;
    bool made;  // whether the engine had to make いぬ
};

void PrintTo(const BundledCase& c, std::ostream* os) { *os << c.name; }

// One case a process: under ThreadSanitizer no thread may start once the
// engine has been run.
class WordsMadeWithTheGame : public SoundOutputWithoutAudio, public ::testing::WithParamInterface<BundledCase> {};

TEST_P(WordsMadeWithTheGame, AreFoundThereNotMadeAgain)
{
    const BundledCase& c = GetParam();
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    const auto runs = dir.path() / "runs";
    const auto engine = dir.write("engine", "#!/bin/sh\nfor words; do :; done\ncat \"$words\" >> \"" +
                                                runs.string() + "\"\nexit 1\n");
    std::filesystem::permissions(engine, std::filesystem::perms::owner_all);
    const SpeechEngine speech{engine, "/dictionary", "/voice.htsvoice"};
    const auto bundled = dir.path() / "bundled";
    const std::string name = speechFile(bundled, speech, "いぬ").filename().string();
    if (c.bundledFile) {
        std::filesystem::create_directory(bundled);
        dir.write("bundled/" + name, *c.bundledFile);
        dir.write(name, *c.bundledFile);  // where an empty folder would have it looked for
    }
    {
        QtSoundOutput output(kSounds, speech,
                             {c.bundledFolderGiven ? bundled : std::filesystem::path(), dir.path() / "cache"});
        output.play("none.wav");  // the sound server looked for, before any engine runs
        output.prepareWords({"いぬ"});
        // Words never bundled, handed over after いぬ: once the engine has
        // run for them, いぬ's turn has come and gone (words are made in the
        // order handed over, and closing finishes an engine started).
        if (!c.made)
            output.prepareWords({"ねこ"});
        const std::string awaited = c.made ? "いぬ" : "ねこ";
        for (int i = 0; i < 1000 && testing::contents(runs).find(awaited) == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_EQ(testing::contents(runs), c.made ? "いぬ\n" : "ねこ\n");
    if (c.bundledFile) {
        EXPECT_EQ(testing::contents(bundled / name), *c.bundledFile) << "the bundled folder was written to";
    }
}

INSTANTIATE_TEST_SUITE_P(
    SoundOutputWithoutAudio, WordsMadeWithTheGame,
    ::testing::Values(BundledCase{"APlayableFile", wav(kWavPcm, 4), true, false},
                      BundledCase{"AFileCutShortByABrokenInstall", wav(kWavPcm, 4).substr(0, 40), true, true},
                      BundledCase{"NoFileTheFolderIsMissing", std::nullopt, true, true},
                      BundledCase{"NoFolderGivenNotLookedForInTheCurrentOne", wav(kWavPcm, 4), false, true}),
    [](const ::testing::TestParamInfo<BundledCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace numorika
