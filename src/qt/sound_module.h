// The game's sound output as a module of its own, loaded at run time: Qt
// Multimedia and the sound libraries it pulls in are then no part of the
// game's start.
#pragma once

#include "sound/sound_cues.h"
#include "speech/card_voice.h"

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
    // The cues, and the cards' spoken words.
    class Output : public SoundOutput, public WordsOutput {};

    virtual ~SoundOutputFactory() = default;
    // A sound output for installedSounds that has started loading
    // preloadPaths, and says words made by engine into speechCache.
    virtual Output* create(const std::filesystem::path& installedSounds, const std::vector<std::string>& preloadPaths,
                           const SpeechEngine& engine, const std::filesystem::path& speechCache) = 0;
};

// Plays through the module once it is loaded; a cue played or words said
// before that load it on the spot. Without the module the game stays silent.
class SoundModuleOutput final : public SoundOutput, public WordsOutput {
public:
    SoundModuleOutput(const QString& modulePath, std::filesystem::path installedSounds, SpeechEngine engine = {},
                      std::filesystem::path speechCache = {});
    ~SoundModuleOutput() override;

    // Loads the module, once, and with it the sound files in advance.
    void load(const std::vector<std::string>& preloadPaths);

    void play(const std::string& path) override;
    void prepareWords(const std::vector<std::string>& words) override;
    void sayWords(const std::string& words) override;

private:
    QPluginLoader loader_;
    std::filesystem::path installedSounds_;
    SpeechEngine engine_;
    std::filesystem::path speechCache_;
    bool tried_ = false;
    std::unique_ptr<SoundOutputFactory::Output> output_;
};

// Where the game's cues are looked for first: in the current directory.
std::vector<std::string> gameCuePaths();

}  // namespace numorika

#define NUMORIKA_SOUND_OUTPUT_FACTORY_IID "io.github.numorika.Numorika.SoundOutputFactory/2"
Q_DECLARE_INTERFACE(numorika::SoundOutputFactory, NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
