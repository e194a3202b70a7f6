#include "sound/wav_file.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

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

bool readChunkHeader(std::ifstream& file, ChunkHeader& header)
{
    std::array<unsigned char, 8> bytes;
    if (!file.read(reinterpret_cast<char*>(bytes.data()), bytes.size()))
        return false;
    std::memcpy(header.id, bytes.data(), 4);
    header.size = littleEndian32(bytes.data() + 4);
    return true;
}

bool isKnownFormat(std::ifstream& file, std::uint32_t chunkSize)
{
    unsigned char format[2];
    if (chunkSize < 16 || !file.read(reinterpret_cast<char*>(format), 2))
        return false;
    const std::uint16_t tag = std::uint16_t(format[0] | format[1] << 8);
    file.seekg(chunkSize - 2, std::ios::cur);
    return tag == kPcm || tag == kFloat || tag == kExtensible;
}

}  // namespace

bool isPlayableWav(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    char riff[12];
    if (!file.read(riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    bool hasFormat = false;
    for (ChunkHeader chunk; readChunkHeader(file, chunk);) {
        if (std::memcmp(chunk.id, "fmt ", 4) == 0) {
            if (!isKnownFormat(file, chunk.size))
                return false;
            hasFormat = true;
        } else if (std::memcmp(chunk.id, "data", 4) == 0) {
            return hasFormat && chunk.size > 0;
        } else {
            // Chunks are padded to an even size.
            file.seekg(chunk.size + (chunk.size & 1), std::ios::cur);
        }
    }
    return false;
}

}  // namespace numorika
