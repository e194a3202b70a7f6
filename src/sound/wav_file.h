// Telling a WAV file that can be played from anything else.
#pragma once

#include <filesystem>

namespace numorika {

// Whether path is a RIFF WAVE file with a PCM or floating-point format chunk
// and a data chunk. A file that is not such a WAV would never finish loading
// in the sound output, so it is not handed over at all. Only a plain file
// the game may read can be one: anything else (a folder, a named pipe, a
// device) is never opened, so the answer never waits.
bool isPlayableWav(const std::filesystem::path& path);

}  // namespace numorika
