#include "speech/speech_engine.h"

#include <cerrno>
#include <fstream>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace numorika {
namespace {

// Loud enough beside the cues, which peak at -3 dBFS: the voice at full
// volume clips.
constexpr const char* kVolumeDb = "-6";
// How often a running synthesis is looked at.
constexpr std::chrono::milliseconds kWaitStep{5};
// Synthesis runs behind the game: a turn's sounds and pictures go first.
constexpr int kLowerPriority = 10;

class SpawnFiles {
public:
    SpawnFiles()
    {
        posix_spawn_file_actions_init(&actions_);
        // The engine reads nothing from the game and tells the player nothing.
        for (int fd : {0, 1, 2})
            posix_spawn_file_actions_addopen(&actions_, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    ~SpawnFiles() { posix_spawn_file_actions_destroy(&actions_); }
    SpawnFiles(const SpawnFiles&) = delete;
    SpawnFiles& operator=(const SpawnFiles&) = delete;
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_;
};

std::optional<pid_t> start(const std::vector<std::string>& arguments)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const SpawnFiles files;
    pid_t pid;
    if (posix_spawn(&pid, argv[0], files.get(), nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    setpriority(PRIO_PROCESS, id_t(pid), kLowerPriority);
    return pid;
}

// The child's exit status, or nothing when it was still running at the
// deadline and has been killed.
std::optional<int> waitOrKill(pid_t pid, std::chrono::milliseconds limit)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return status;
        if (done < 0 && errno != EINTR)
            return std::nullopt;
        if (std::chrono::steady_clock::now() >= deadline)
            break;
        std::this_thread::sleep_for(kWaitStep);
    }
    kill(pid, SIGKILL);
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return std::nullopt;
}

bool writeWords(const std::filesystem::path& file, const std::string& words)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << words << '\n';
    return bool(out.flush());
}

Synthesis run(const SpeechEngine& engine, const std::filesystem::path& input, const std::filesystem::path& wav,
              std::chrono::milliseconds limit)
{
    const std::optional<pid_t> pid =
        start({engine.program.string(), "-x", engine.dictionary.string(), "-m", engine.voice.string(), "-g",
               kVolumeDb, "-ow", wav.string(), input.string()});
    if (!pid)
        return Synthesis::Failed;
    const std::optional<int> status = waitOrKill(*pid, limit);
    if (!status)
        return Synthesis::TooLong;
    return WIFEXITED(*status) && WEXITSTATUS(*status) == 0 ? Synthesis::Written : Synthesis::Failed;
}

}  // namespace

MissingForSpeech missingForSpeech(const SpeechEngine& engine)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(engine.program, error) || access(engine.program.c_str(), X_OK) != 0)
        return MissingForSpeech::Program;
    if (!std::filesystem::is_regular_file(engine.dictionary / "sys.dic", error))
        return MissingForSpeech::Dictionary;
    if (!std::filesystem::is_regular_file(engine.voice, error))
        return MissingForSpeech::Voice;
    return MissingForSpeech::Nothing;
}

Synthesis synthesize(const SpeechEngine& engine, const std::string& words, const std::filesystem::path& wav,
                     std::chrono::milliseconds limit)
{
    // Absolute, so that no file name can be taken for an option.
    const std::filesystem::path output = std::filesystem::absolute(wav);
    std::filesystem::path input = output;
    input += ".txt";
    Synthesis result = writeWords(input, words) ? run(engine, input, output, limit) : Synthesis::Failed;
    std::error_code ignored;
    std::filesystem::remove(input, ignored);
    if (result == Synthesis::Written && !std::filesystem::is_regular_file(output, ignored))
        result = Synthesis::Failed;
    if (result != Synthesis::Written)
        std::filesystem::remove(output, ignored);
    return result;
}

}  // namespace numorika
