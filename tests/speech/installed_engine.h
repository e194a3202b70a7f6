// The engine the game runs, with its dictionary and the voice in the tests'
// copy of the game's data.
#pragma once

#include "speech/speech_engine.h"

#include <filesystem>

namespace numorika::testing {

inline const SpeechEngine kInstalledEngine{NUMORIKA_OPEN_JTALK, NUMORIKA_OPEN_JTALK_DICTIONARY,
                                           std::filesystem::path(NUMORIKA_DATA_DIR) / "voice/mei_normal.htsvoice"};

}  // namespace numorika::testing
