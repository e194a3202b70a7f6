#include "speech/speech_cache.h"

#include "services/fnv1a.h"
#include "services/plain_file.h"
#include "sound/wav_file.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

namespace numorika {
namespace {

// Changes whenever the way the words are made changes, so that files made
// the old way are not played.
constexpr std::string_view kFormat = "open_jtalk -g -6, lead-in 0.05 s, tail 0.05 s";
// A breath of silence is kept before and after the words: without them a
// voice starts and stops too abruptly. The engine leaves about 0.3 s after
// them, which would hold back the next news as long.
constexpr double kLeadIn = 0.05;
constexpr double kTail = 0.05;
constexpr int kSilenceLevel = 32768 / 100;


// The voice file by its name and size: another voice, another sound.
std::string voiceIdentity(const SpeechEngine& engine)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(engine.voice, error);
    return engine.voice.filename().string() + ':' + std::to_string(error ? 0 : size);
}

void writeLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

std::int16_t sampleAt(const std::string& bytes, std::size_t at)
{
    return std::int16_t(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

// The layout of a 16-bit mono PCM WAV file's bytes, the engine's output.
std::optional<WavLayout> monoPcm16Layout(const std::string& bytes)
{
    const std::optional<WavLayout> layout = playableWavLayout(bytes);
    if (!layout || layout->format != kWavPcm || layout->channels != 1 || layout->bitsPerSample != 16)
        return std::nullopt;
    return layout;
}

bool loud(const std::string& bytes, const WavLayout& layout, std::size_t sample)
{
    return std::abs(int(sampleAt(bytes, layout.dataStart + 2 * sample))) > kSilenceLevel;
}

std::size_t firstLoudSample(const std::string& bytes, const WavLayout& layout)
{
    const std::size_t samples = layout.dataSize / 2;
    for (std::size_t i = 0; i < samples; ++i) {
        if (loud(bytes, layout, i))
            return i;
    }
    return samples;
}

// One past the last loud sample; 0 when none is.
std::size_t endOfLoudSamples(const std::string& bytes, const WavLayout& layout)
{
    for (std::size_t end = layout.dataSize / 2; end > 0; --end) {
        if (loud(bytes, layout, end - 1))
            return end;
    }
    return 0;
}

constexpr std::string_view kPartMark = ".part-";

// A name for a file being made, no other thread's or game's.
std::filesystem::path partFile(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path part = file;
    part += std::string(kPartMark) + std::to_string(QCoreApplication::applicationPid()) + '-' + std::to_string(counter++);
    return part;
}

}  // namespace

std::filesystem::path speechFile(const std::filesystem::path& cacheDir, const SpeechEngine& engine,
                                 std::string_view words)
{
    // A name that stays the same between runs: the way the words are made,
    // the voice, and after a blank line the words.
    Fnv1a digest;
    digest.add(kFormat);
    digest.add(voiceIdentity(engine));
    digest.add("\n\n");
    digest.add(words);
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.wav", static_cast<unsigned long long>(digest.value()));
    return cacheDir / name;
}

std::optional<std::filesystem::path> cachedSpeech(const std::filesystem::path& cacheDir, const SpeechEngine& engine,
                                                  std::string_view words)
{
    if (words.find_first_not_of(" \t") == std::string_view::npos)
        return std::nullopt;
    const std::filesystem::path file = speechFile(cacheDir, engine, words);
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error))
        return file;
    std::filesystem::create_directories(cacheDir, error);
    const std::filesystem::path part = partFile(file);
    // Renamed into place only once whole: a game closed halfway, or another
    // one making the same words, leaves no broken file under the name.
    if (synthesize(engine, std::string(words), part) == Synthesis::Written && trimSilence(part, kLeadIn, kTail)) {
        std::filesystem::rename(part, file, error);
        if (!error)
            return file;
    }
    std::filesystem::remove(part, error);
    return std::nullopt;
}

std::optional<std::filesystem::path> bundledSpeech(const std::filesystem::path& bundledDir,
                                                   const SpeechEngine& engine, std::string_view words)
{
    // Without a folder, speechFile would name a file in the current one.
    if (bundledDir.empty())
        return std::nullopt;
    const std::filesystem::path file = speechFile(bundledDir, engine, words);
    // A file cut short by a broken install is passed over, not played.
    if (!isPlayableWav(file))
        return std::nullopt;
    return file;
}

void removeAbandonedSpeech(const std::filesystem::path& cacheDir, std::filesystem::file_time_type::duration olderThan)
{
    std::error_code error;
    const auto cutOff = std::filesystem::file_time_type::clock::now() - olderThan;
    for (const auto& entry : std::filesystem::directory_iterator(cacheDir, error)) {
        const bool part = entry.path().filename().string().find(kPartMark) != std::string::npos;
        if (part && entry.is_regular_file(error) && entry.last_write_time(error) < cutOff && !error)
            std::filesystem::remove(entry.path(), error);
    }
}

bool trimSilence(const std::filesystem::path& wav, double leadIn, double tail)
{
    std::optional<std::string> bytes = readPlainFile(wav);
    const std::optional<WavLayout> layout = bytes ? monoPcm16Layout(*bytes) : std::nullopt;
    if (!layout)
        return false;
    const std::size_t samples = layout->dataSize / 2;
    const std::size_t first = firstLoudSample(*bytes, *layout);
    const std::size_t start = first - std::min(first, std::size_t(leadIn * layout->sampleRate));
    const std::size_t last = endOfLoudSamples(*bytes, *layout);
    const std::size_t end = last == 0 ? samples : std::min(samples, last + std::size_t(tail * layout->sampleRate));
    const std::size_t kept = 2 * (end - start);
    // What follows the samples (a chunk of notes) stays where it was.
    bytes->erase(layout->dataStart + 2 * end, 2 * (samples - end));
    bytes->erase(layout->dataStart, 2 * start);
    writeLittleEndian32(*bytes, layout->dataSizeAt, std::uint32_t(kept));
    writeLittleEndian32(*bytes, 4, std::uint32_t(bytes->size() - 8));
    std::ofstream out(wav, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), std::streamsize(bytes->size()));
    return bool(out.flush());
}

}  // namespace numorika
