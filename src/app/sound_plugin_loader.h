// The game's sound output as a plugin of its own, loaded at run time: Qt
// Multimedia and the sound libraries it pulls in are then no part of the
// game's start.
#pragma once

#include "sound/sound_cues.h"

#include <QPluginLoader>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace numorika {

// Plays through the plugin once it is loaded; a cue played before that
// loads it on the spot. Without the plugin the game stays silent.
class SoundPluginOutput final : public SoundOutput {
public:
    SoundPluginOutput(const QString& pluginPath, std::filesystem::path installedSounds);
    ~SoundPluginOutput() override;

    // Loads the plugin, once, and with it the sound files in advance.
    void load(const std::vector<std::string>& preloadPaths);

    void play(const std::string& path) override;

private:
    QPluginLoader loader_;
    std::filesystem::path installedSounds_;
    bool tried_ = false;
    std::unique_ptr<SoundOutput> output_;
};

}  // namespace numorika
