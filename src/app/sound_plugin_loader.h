// The game's sound output as a plugin of its own, loaded at run time: Qt
// Multimedia and the sound libraries it pulls in are then no part of the
// game's start.
#pragma once

#include "sound/sound_cues.h"
#include "sound_output/sound_output_factory.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "speech/words_output.h"

#include <QPluginLoader>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace numorika {

// Plays through the plugin once it is loaded; a cue played or words said
// before that load it on the spot, while words to make ahead wait for it.
// Without the plugin the game stays silent.
class SoundPluginOutput final : public SoundOutput, public WordsOutput {
public:
    SoundPluginOutput(const QString& pluginPath, std::filesystem::path installedSounds, SpeechEngine engine = {},
                      SpeechFolders speechFolders = {});
    ~SoundPluginOutput() override;

    // Loads the plugin, once, and with it the sound files in advance.
    void load(const std::vector<std::string>& preloadPaths);

    void play(const std::string& path) override;
    void playAfterWords(const std::string& path) override;
    void prepareWords(const std::vector<std::string>& words) override;
    void sayWords(const std::string& words) override;
    void sayNews(const std::string& words) override;
    void dropFaces() override;

private:
    QPluginLoader loader_;
    std::filesystem::path installedSounds_;
    SpeechEngine engine_;
    SpeechFolders speechFolders_;
    bool tried_ = false;
    std::vector<std::string> wordsToPrepare_;
    std::unique_ptr<SoundOutputFactory::Output> output_;
};

}  // namespace numorika
