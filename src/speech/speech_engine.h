// The speech synthesizer that reads the cards aloud: Open JTalk, run as a
// program of its own for each text.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

namespace numorika {

// A synthesis that takes longer than this is stopped.
constexpr std::chrono::milliseconds kSynthesisLimit{2000};

struct SpeechEngine {
    std::filesystem::path program;     // open_jtalk
    std::filesystem::path dictionary;  // its dictionary folder
    std::filesystem::path voice;       // an .htsvoice file
};

// What stops the engine from speaking, the first thing missing.
enum class MissingForSpeech { Nothing, Program, Dictionary, Voice };
MissingForSpeech missingForSpeech(const SpeechEngine& engine);

enum class Synthesis { Written, Failed, TooLong };

// Writes words (UTF-8) spoken by the engine to wav, a 16-bit mono WAV file.
// The engine is run directly, never through a shell, and is given the words
// in a file of its own beside wav, so no text can reach its command line;
// it is killed after limit.
// Nothing is left at wav unless it is Written.
Synthesis synthesize(const SpeechEngine& engine, const std::string& words, const std::filesystem::path& wav,
                     std::chrono::milliseconds limit = kSynthesisLimit);

}  // namespace numorika
