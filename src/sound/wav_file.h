// Reading WAV files: telling one that can be played from anything else, and
// where its parts lie.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace numorika {

constexpr std::uint16_t kWavPcm = 1;
constexpr std::uint16_t kWavFloat = 3;
constexpr std::uint16_t kWavExtensible = 0xFFFE;

// Where the parts of a WAV file lie in its bytes, and what its samples are.
struct WavLayout {
    std::uint16_t format = 0;  // kWavPcm, kWavFloat or kWavExtensible
    std::uint16_t channels = 0;
    std::uint32_t sampleRate = 0;
    std::uint16_t bitsPerSample = 0;
    std::size_t dataSizeAt = 0;  // where the data chunk's size is written
    std::size_t dataStart = 0;
    std::size_t dataSize = 0;
};

// The layout of bytes that are a WAV the sound output can play: RIFF WAVE,
// with a PCM, floating-point or extensible format chunk, whole, before a data
// chunk that is not empty and whole too. The sound output reads a chunk to
// the end its header gives: one cut short would keep the sound loading for
// ever. Nothing for any other bytes.
std::optional<WavLayout> playableWavLayout(std::string_view bytes);

// Whether path is a WAV file playableWavLayout takes. A file that is not
// such a WAV would never finish loading in the sound output, so it is not
// handed over at all. Only a plain file the game may read can be one:
// anything else (a folder, a named pipe, a device) is never opened, so the
// answer never waits.
bool isPlayableWav(const std::filesystem::path& path);

}  // namespace numorika
