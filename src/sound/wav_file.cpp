#include "sound/wav_file.h"

#include "services/plain_file.h"

#include <array>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>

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
    return tag == kPcm || tag == kFloat || tag == kExtensible;
}

std::uint64_t fileSize(std::FILE* file)
{
    struct stat status;
    return fstat(fileno(file), &status) == 0 ? std::uint64_t(status.st_size) : 0;
}

}  // namespace

bool isPlayableWav(const std::filesystem::path& path)
{
    const PlainFile file = openPlainFile(path);
    char riff[12];
    if (!file || !readBytes(file.get(), riff, sizeof riff) || std::memcmp(riff, "RIFF", 4) != 0 ||
        std::memcmp(riff + 8, "WAVE", 4) != 0)
        return false;

    // The sound output reads a chunk to the end its header gives: one cut
    // short would keep the sound loading for ever.
    const std::uint64_t size = fileSize(file.get());
    bool hasFormat = false;
    for (ChunkHeader chunk; readChunkHeader(file.get(), chunk);) {
        const std::uint64_t body = std::uint64_t(std::ftell(file.get()));
        if (body + chunk.size > size)
            return false;
        if (std::memcmp(chunk.id, "fmt ", 4) == 0) {
            if (!isKnownFormat(file.get(), chunk.size))
                return false;
            hasFormat = true;
        } else if (std::memcmp(chunk.id, "data", 4) == 0) {
            return hasFormat && chunk.size > 0;
        }
        // Every chunk is padded to an even size.
        std::fseek(file.get(), long(body + chunk.size + (chunk.size & 1)), SEEK_SET);
    }
    return false;
}

}  // namespace numorika
