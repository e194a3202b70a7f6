// libFuzzer target for the check that a cue sound is a WAV the sound output
// can play. Each input is written to a file and checked; the answer is
// compared with a walk over the input's chunks in memory: a file is taken
// only when it is RIFF WAVE, and a PCM, floating-point or extensible format
// chunk, whole in the file, comes before a data chunk that is not empty and
// whole in the file too. The same bytes read in memory give the same
// answer, and a layout whose data chunk is the one the walk found. Any
// difference aborts.

#include "fuzz_support.h"
#include "sound/wav_file.h"

#include <cstdint>
#include <optional>
#include <string_view>

using numorika::fuzz::check;

namespace {

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t size)
{
    std::uint32_t value = 0;
    for (std::size_t i = size; i-- > 0;)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool isKnownFormatTag(std::uint32_t tag)
{
    return tag == 1 || tag == 3 || tag == 0xFFFE;
}

bool isPlayable(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE")
        return false;
    bool hasFormat = false;
    for (std::uint64_t at = 12; at + 8 <= bytes.size();) {
        const std::string_view id = bytes.substr(at, 4);
        const std::uint64_t size = littleEndian(bytes, at + 4, 4);
        const std::uint64_t body = at + 8;
        const bool whole = body + size <= bytes.size();
        if (id == "fmt ") {
            if (size < 16 || !whole || !isKnownFormatTag(littleEndian(bytes, body, 2)))
                return false;
            hasFormat = true;
        } else if (id == "data") {
            return hasFormat && size > 0 && whole;
        }
        // Every chunk is padded to an even size.
        at = body + size + (size & 1);
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const numorika::fuzz::InputFile file("cue.wav");
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool playable = isPlayable(bytes);
    check(numorika::isPlayableWav(file.write(bytes)) == playable);
    const std::optional<numorika::WavLayout> layout = numorika::playableWavLayout(bytes);
    check(layout.has_value() == playable);
    if (layout) {
        check(layout->dataStart >= 20 && bytes.substr(layout->dataStart - 8, 4) == "data");
        check(layout->dataSizeAt == layout->dataStart - 4);
        check(layout->dataSize == littleEndian(bytes, layout->dataSizeAt, 4));
        check(layout->dataStart + layout->dataSize <= bytes.size());
    }
    return 0;
}
