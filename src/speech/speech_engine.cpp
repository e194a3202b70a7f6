#include "speech/speech_engine.h"

#include "services/file_paths.h"

#include <QFileInfo>
#include <QProcess>

#include <fstream>

namespace numorika {
namespace {

// Loud enough beside the cues, which peak at -3 dBFS: the voice at full
// volume clips.
constexpr const char* kVolumeDb = "-6";
// How long a killed engine may take to be gone.
constexpr int kEndAfterKillMs = 5000;

// The engine, run beside the game. It reads nothing from the game and tells
// the player nothing.
bool startEngine(QProcess& process, const std::filesystem::path& program, const QStringList& arguments)
{
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    // Absolute, so that Qt runs this very file and never looks for the name
    // on the PATH.
    process.start(toQString(std::filesystem::absolute(program)), arguments);
    return process.waitForStarted();
}

// Whether the engine ended by itself within limit, having done its work;
// an engine still running at the limit is killed. These calls run on the
// speech threads, which have no event loop: QProcess's waits need none.
Synthesis waitOrKill(QProcess& process, std::chrono::milliseconds limit)
{
    if (!process.waitForFinished(int(limit.count())) && process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(kEndAfterKillMs);
        return Synthesis::TooLong;
    }
    const bool done = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return done ? Synthesis::Written : Synthesis::Failed;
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
    QProcess process;
    const bool started = startEngine(process, engine.program,
                                     {QStringLiteral("-x"), toQString(engine.dictionary), QStringLiteral("-m"),
                                      toQString(engine.voice), QStringLiteral("-g"), QString::fromLatin1(kVolumeDb),
                                      QStringLiteral("-ow"), toQString(wav), toQString(input)});
    return started ? waitOrKill(process, limit) : Synthesis::Failed;
}

}  // namespace

MissingForSpeech missingForSpeech(const SpeechEngine& engine)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(engine.program, error) || !QFileInfo(toQString(engine.program)).isExecutable())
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
