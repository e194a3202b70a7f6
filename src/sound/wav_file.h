// Telling a WAV file that can be played from anything else.
#pragma once

#include <filesystem>

namespace numorika {

// Whether path is a RIFF WAVE file with a PCM or floating-point format chunk
// and a data chunk. A file that is not such a WAV would never finish loading
// in the sound output, so it is not handed over at all.
bool isPlayableWav(const std::filesystem::path& path);

}  // namespace numorika
