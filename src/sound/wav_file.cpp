#include "sound/wav_file.h"

#include "services/plain_file.h"

#include <array>
#include <cstdint>
#include <cstring>

namespace numorika {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

std::uint32_t littleEndian32(const unsigned char* b)
{
    return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
}

struct ChunkHeader {
    char id[4];
    std::uint32_t size;
};

bool readBytes(std::FILE* file, void* bytes, std::size_t count)
{
    return std::fread(bytes, 1, count, file) == count;
}

bool readChunkHeader(std::FILE* file, ChunkHeader& header)
{
    std::array<unsigned char, 8> bytes;
    if (!readBytes(file, bytes.data(), bytes.size()))
        return false;
    std::memcpy(header.id, bytes.data(), 4);
    header.size = littleEndian32(bytes.data() + 4);
    return true;
}

bool isKnownFormat(std::FILE* file, std::uint32_t chunkSize)
{
    unsigned char format[2];
    if (chunkSize < 16 || !readBytes(file, format, 2))
        return false;
    const std::uint16_t tag = std::uint16_t(format[0] | format[1] << 8);
    std::fseek(file, long(chunkSize) - 2, SEEK_CUR);
    return tag == kPcm || tag == kFloat || tag == kExtensible;
}

}  // namespace

bool isPlayableWav(const std::filesystem::path& path)
{
    const PlainFile file = openPlainFile(path);
    char riff[12];
    if (!file || !readBytes(file.get(), riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    bool hasFormat = false;
    for (ChunkHeader chunk; readChunkHeader(file.get(), chunk);) {
        if (std::memcmp(chunk.id, "fmt ", 4) == 0) {
            if (!isKnownFormat(file.get(), chunk.size))
                return false;
            hasFormat = true;
        } else if (std::memcmp(chunk.id, "data", 4) == 0) {
            return hasFormat && chunk.size > 0;
        } else {
            // Chunks are padded to an even size.
            std::fseek(file.get(), long(chunk.size) + (chunk.size & 1), SEEK_CUR);
        }
    }
    return false;
}

}  // namespace numorika
