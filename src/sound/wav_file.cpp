/*
 * Recognizes a RIFF WAVE file the sound output can play by walking its chunks in order, reading
 * the format chunk's fields and stopping at the first data chunk, whose place and size it records.
 * A chunk that runs past the end of the bytes, or a data chunk before the format chunk, rejects
 * the whole file.
 */
#include "sound/wav_file.h"

#include "services/plain_file.h"

namespace numorika {
namespace {

constexpr std::size_t kRiffHeaderSize = 12;
constexpr std::size_t kChunkHeaderSize = 8;
constexpr std::size_t kFormatSize = 16;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    // Reads bytes from last to first, so 10 00 00 00 reads as 16.
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool isKnownFormat(std::uint16_t format)
{
    return format == kWavPcm || format == kWavFloat || format == kWavExtensible;
}

void readFormat(std::string_view bytes, std::size_t body, WavLayout& layout)
{
    layout.format = std::uint16_t(littleEndian(bytes, body, 2));
    layout.channels = std::uint16_t(littleEndian(bytes, body + 2, 2));
    layout.sampleRate = littleEndian(bytes, body + 4, 4);
    // Offsets 8 to 13 hold the byte rate and block alignment, which are not read.
    layout.bitsPerSample = std::uint16_t(littleEndian(bytes, body + 14, 2));
}

}  // namespace

std::optional<WavLayout> playableWavLayout(std::string_view bytes)
{
    if (bytes.size() < kRiffHeaderSize || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return std::nullopt;
    WavLayout layout;
    bool hasFormat = false;
    // at is 64-bit, so body + size cannot wrap when a header gives a size near 4 GiB.
    for (std::uint64_t at = kRiffHeaderSize; at + kChunkHeaderSize <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint32_t size = littleEndian(bytes, at + 4, 4);
        const std::uint64_t body = at + kChunkHeaderSize;
        if (body + size > bytes.size())
            return std::nullopt;
        if (id == "fmt ") {
            if (size < kFormatSize)
                return std::nullopt;
            // A later format chunk before the data overwrites the earlier one.
            readFormat(bytes, body, layout);
            if (!isKnownFormat(layout.format))
                return std::nullopt;
            hasFormat = true;
        } else if (id == "data") {
            if (!hasFormat || size == 0)
                return std::nullopt;
            layout.dataSizeAt = at + 4;
            layout.dataStart = body;
            layout.dataSize = size;
            return layout;
        }
        // Every chunk is padded to an even size.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

bool isPlayableWav(const std::filesystem::path& path)
{
    const std::optional<std::string> bytes = readPlainFile(path);
    return bytes && playableWavLayout(*bytes);
}

}  // namespace numorika
