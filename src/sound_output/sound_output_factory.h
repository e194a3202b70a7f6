// What the sound plugin offers the game, as a Qt plugin: the sound output on
// Qt Multimedia. Qt checks that the plugin was built for the Qt the game
// runs on before the game uses it.
#pragma once

#include "sound/sound_cues.h"

#include <QtPlugin>

#include <filesystem>
#include <string>
#include <vector>

namespace numorika {

class SoundOutputFactory {
public:
    virtual ~SoundOutputFactory() = default;
    // A sound output for installedSounds that has started loading preloadPaths.
    virtual SoundOutput* create(const std::filesystem::path& installedSounds,
                                const std::vector<std::string>& preloadPaths) = 0;
};

}  // namespace numorika

#define NUMORIKA_SOUND_OUTPUT_FACTORY_IID "io.github.numorika.Numorika.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(numorika::SoundOutputFactory, NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
