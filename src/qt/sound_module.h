// The game's sound output as a module of its own, loaded at run time: Qt
// Multimedia and the sound libraries it pulls in are then no part of the
// game's start.
#pragma once

#include "sound/sound_cues.h"

#include <QPluginLoader>
#include <QtPlugin>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace numorika {

// What the module offers, as a Qt plugin: the sound output on Qt
// Multimedia. Qt checks that the module was built for the Qt the game runs
// on before the game uses it.
class SoundOutputFactory {
public:
    virtual ~SoundOutputFactory() = default;
    // A sound output for installedSounds that has started loading preloadPaths.
    virtual SoundOutput* create(const std::filesystem::path& installedSounds,
                                const std::vector<std::string>& preloadPaths) = 0;
};

// Plays through the module once it is loaded; a cue played before that
// loads it on the spot. Without the module the game stays silent.
class SoundModuleOutput final : public SoundOutput {
public:
    SoundModuleOutput(const QString& modulePath, std::filesystem::path installedSounds);
    ~SoundModuleOutput() override;

    // Loads the module, once, and with it the sound files in advance.
    void load(const std::vector<std::string>& preloadPaths);

    void play(const std::string& path) override;

private:
    QPluginLoader loader_;
    std::filesystem::path installedSounds_;
    bool tried_ = false;
    std::unique_ptr<SoundOutput> output_;
};

// Where the game's cues are looked for first: in the current directory.
std::vector<std::string> gameCuePaths();

}  // namespace numorika

#define NUMORIKA_SOUND_OUTPUT_FACTORY_IID "io.github.numorika.Numorika.SoundOutputFactory/1"
Q_DECLARE_INTERFACE(numorika::SoundOutputFactory, NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
