#include "speech/speech_cache.h"

#include "services/fnv1a.h"
#include "services/plain_file.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include <unistd.h>

namespace numorika {
namespace {

// Changes whenever the way the words are made changes, so that files made
// the old way are not played.
constexpr std::string_view kFormat = "open_jtalk -g -6, lead-in 0.05 s";
constexpr double kLeadIn = 0.05;
constexpr int kSilenceLevel = 32768 / 100;


// The voice file by its name and size: another voice, another sound.
std::string voiceIdentity(const SpeechEngine& engine)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(engine.voice, error);
    return engine.voice.filename().string() + ':' + std::to_string(error ? 0 : size);
}

std::uint32_t readLittleEndian32(const std::string& bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

void writeLittleEndian32(std::string& bytes, std::size_t at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[at + i] = char(value >> (8 * i) & 0xFF);
}

std::uint16_t readLittleEndian16(const std::string& bytes, std::size_t at)
{
    return std::uint16_t(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

struct PcmLayout {
    std::size_t dataSizeAt = 0;  // where the data chunk's size is written
    std::size_t dataStart = 0;
    std::size_t dataSize = 0;
    std::uint32_t sampleRate = 0;
};

// The layout of a 16-bit mono PCM WAV file's bytes.
std::optional<PcmLayout> pcmLayout(const std::string& bytes)
{
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0)
        return std::nullopt;
    PcmLayout layout;
    bool monoPcm16 = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::uint32_t size = readLittleEndian32(bytes, at + 4);
        const std::size_t body = at + 8;
        if (bytes.compare(at, 4, "fmt ") == 0 && size >= 16 && body + 16 <= bytes.size()) {
            monoPcm16 = readLittleEndian16(bytes, body) == 1 && readLittleEndian16(bytes, body + 2) == 1 &&
                        readLittleEndian16(bytes, body + 14) == 16;
            layout.sampleRate = readLittleEndian32(bytes, body + 4);
        } else if (bytes.compare(at, 4, "data") == 0) {
            layout.dataSizeAt = at + 4;
            layout.dataStart = body;
            layout.dataSize = std::min<std::size_t>(size, bytes.size() - body) & ~std::size_t(1);
            return monoPcm16 ? std::optional(layout) : std::nullopt;
        }
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

std::size_t firstLoudSample(const std::string& bytes, const PcmLayout& layout)
{
    const std::size_t samples = layout.dataSize / 2;
    for (std::size_t i = 0; i < samples; ++i) {
        const auto sample = std::int16_t(readLittleEndian16(bytes, layout.dataStart + 2 * i));
        if (std::abs(int(sample)) > kSilenceLevel)
            return i;
    }
    return samples;
}

constexpr std::string_view kPartMark = ".part-";

// A name for a file being made, no other thread's or game's.
std::filesystem::path partFile(const std::filesystem::path& file)
{
    static std::atomic<unsigned> counter{0};
    std::filesystem::path part = file;
    part += std::string(kPartMark) + std::to_string(getpid()) + '-' + std::to_string(counter++);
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
    if (synthesize(engine, std::string(words), part) == Synthesis::Written && trimLeadingSilence(part, kLeadIn)) {
        std::filesystem::rename(part, file, error);
        if (!error)
            return file;
    }
    std::filesystem::remove(part, error);
    return std::nullopt;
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

bool trimLeadingSilence(const std::filesystem::path& wav, double leadIn)
{
    std::optional<std::string> bytes = readPlainFile(wav);
    const std::optional<PcmLayout> layout = bytes ? pcmLayout(*bytes) : std::nullopt;
    if (!layout)
        return false;
    const std::size_t lead = std::size_t(leadIn * layout->sampleRate);
    const std::size_t first = firstLoudSample(*bytes, *layout);
    const std::size_t cut = 2 * (first > lead ? first - lead : 0);
    bytes->erase(layout->dataStart, cut);
    writeLittleEndian32(*bytes, layout->dataSizeAt, std::uint32_t(layout->dataSize - cut));
    writeLittleEndian32(*bytes, 4, std::uint32_t(bytes->size() - 8));
    std::ofstream out(wav, std::ios::binary | std::ios::trunc);
    out.write(bytes->data(), std::streamsize(bytes->size()));
    return bool(out.flush());
}

}  // namespace numorika
