// The cards' spoken words, kept in the player's cache folder: one WAV file
// a text and voice, made once and played from there. The bundled sets' words
// are made when the game is built, the same way, into a folder installed
// with the game.
#pragma once

#include "speech/speech_engine.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace numorika {

// Where words are looked for: first among those made when the game was
// built (read-only), then in the player's cache, where the words found in
// neither are made.
struct SpeechFolders {
    std::filesystem::path bundled;
    std::filesystem::path cache;
};

// The file that holds words spoken by the engine's voice, in cacheDir.
std::filesystem::path speechFile(const std::filesystem::path& cacheDir, const SpeechEngine& engine,
                                 std::string_view words);

// The file of words, synthesized into cacheDir first unless it is there
// already. The voice starts right away: its silence before the words is cut
// to a short lead-in. Nothing when the engine could not say them, or there is
// nothing to say.
std::optional<std::filesystem::path> cachedSpeech(const std::filesystem::path& cacheDir, const SpeechEngine& engine,
                                                  std::string_view words);

// The file of words among those made when the game was built, in
// bundledDir: the one speechFile names there, when it is a WAV the sound
// output can play. Nothing is ever written there; nothing when bundledDir
// is empty.
std::optional<std::filesystem::path> bundledSpeech(const std::filesystem::path& bundledDir,
                                                   const SpeechEngine& engine, std::string_view words);

// Removes from cacheDir the files left half made by a game that closed
// while making them: those older than olderThan (the engine is stopped
// after two seconds, so an older one is no longer being made).
void removeAbandonedSpeech(const std::filesystem::path& cacheDir, std::filesystem::file_time_type::duration olderThan);

// Cuts the silence at the start of a 16-bit mono PCM WAV file down to a
// lead-in of leadIn seconds before the first sample louder than 1 % of full
// scale, and the silence at its end down to tail seconds after the last.
// False when the file is no such WAV.
bool trimSilence(const std::filesystem::path& wav, double leadIn, double tail);

}  // namespace numorika
