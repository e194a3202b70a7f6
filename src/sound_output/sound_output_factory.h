// What the sound plugin offers the game, as a Qt plugin: the sound output on
// Qt Multimedia. Qt checks that the plugin was built for the Qt the game
// runs on before the game uses it.
#pragma once

#include "sound/sound_cues.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "speech/words_output.h"

#include <QtPlugin>

#include <filesystem>
#include <string>
#include <vector>

namespace numorika {

class SoundOutputFactory {
public:
    // The cues, and the cards' spoken words.
    class Output : public SoundOutput, public WordsOutput {};

    virtual ~SoundOutputFactory() = default;
    // A sound output for installedSounds that has started loading
    // preloadPaths, and says words found in speechFolders, those found in
    // neither of its folders made into its cache by engine.
    virtual Output* create(const std::filesystem::path& installedSounds, const std::vector<std::string>& preloadPaths,
                           const SpeechEngine& engine, const SpeechFolders& speechFolders) = 0;
};

}  // namespace numorika

#define NUMORIKA_SOUND_OUTPUT_FACTORY_IID "io.github.numorika.Numorika.SoundOutputFactory/4"
Q_DECLARE_INTERFACE(numorika::SoundOutputFactory, NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
