// Open JTalk run safely whatever a card says: the words never reach its
// command line, a failing or slow engine leaves nothing behind.
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "installed_engine.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <chrono>

#include <signal.h>

namespace numorika {
namespace {

using testing::contents;
using testing::filesIn;

// Tests that need a real engine use the one installed for the game.
const SpeechEngine& kEngine = testing::kInstalledEngine;

std::filesystem::path recordingEngine(const testing::TempDir& dir, int exitCode)
{
    // Writes each argument on its own line to the arguments file and copies the last argument, the
    // words file. It also writes a small wav into $8: after -x, dictionary, -m, voice, -g, -6 and
    // -ow, the eighth argument is the output path.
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
    // Read, write and execute for the owner, so the script can run.
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Quotes, shell separators, command substitution, pipes, text that looks like options, an embedded
// newline and a 5000-character run: each must stay plain words.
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
            // The temporary folder becomes the current folder, so a relative touch would leave
            // pwned exactly where it is checked.
            testing::InDirectory here(dir.path());
            EXPECT_EQ(synthesize(engine, words, wav), Synthesis::Written);
        }
        const std::string arguments = contents(dir.path() / "arguments");
        // The exact argument list: fixed options, the output path, and a words file named after
        // that path with .txt added; the words themselves appear nowhere.
        EXPECT_EQ(arguments, "-x\n/dictionary\n-m\n/voice.htsvoice\n-g\n-6\n-ow\n" + wav.string() + "\n" +
                                 wav.string() + ".txt\n");
        // The engine gets the words only through that file, followed by one newline.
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
    // The script wrote its output before exiting with 1, so the failure must remove what was
    // written.
    EXPECT_EQ(synthesize(engine, "いぬ", wav), Synthesis::Failed);
    EXPECT_FALSE(std::filesystem::exists(wav));
    const SpeechEngine absent{dir.path() / "none", "/dictionary", "/voice.htsvoice"};
    // A program that does not exist also gives Failed.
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
    EXPECT_EQ(synthesize(engine, "いぬ", wav, limit), Synthesis::TooLong);
    const auto took = std::chrono::steady_clock::now() - started;
    // At least the limit, since the engine runs that long before it is cut off.
    EXPECT_GE(took, limit);
    // Five seconds of slack for a slow machine is still far short of the one-minute sleep.
    EXPECT_LT(took, limit + std::chrono::seconds(5)) << "the engine was waited for, not killed";
    const pid_t pid = std::stoi(contents(pidFile));
    // Signal 0 only checks that the process exists; a killed child not yet waited for would still
    // answer, so the engine must also have been reaped.
    EXPECT_NE(kill(pid, 0), 0) << "the engine still runs";
    // Like a failure, a timeout leaves no output, although the script wrote one.
    EXPECT_FALSE(std::filesystem::exists(wav));
}

TEST(SpeechEngine, TellsWhatIsMissing)
{
    testing::TempDir dir;
    const auto notAProgram = dir.write("program", "");
    // Each case spoils one path: a program that is absent or is an empty file not made executable
    // here, a folder that exists but is no dictionary, or an absent voice file.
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
    for (const auto& c : cases)
        EXPECT_EQ(missingForSpeech(c.engine), c.missing) << c.engine.program << " " << c.engine.dictionary;
}

TEST(SpeechEngine, HostileWordsAreSaidOrRefusedSafely)
{
    for (const std::string& words : kHostileWords) {
        testing::TempDir dir;
        testing::InDirectory here(dir.path());
        const auto cache = dir.path() / "speech";
        // The real engine may either speak the words or decline them; both results are accepted.
        const auto file = cachedSpeech(cache, kEngine, words);
        if (file) {
            // More than 44 bytes, the size of a bare PCM header, so some sound was made.
            EXPECT_GT(std::filesystem::file_size(*file), 44u);
        }
        EXPECT_FALSE(std::filesystem::exists(dir.path() / "pwned")) << words;
        // A made file is all that remains, and a refusal leaves nothing.
        EXPECT_EQ(filesIn(cache).size(), file ? 1u : 0u) << words;
    }
}

}  // namespace
}  // namespace numorika
