#include "app/sound_plugin_loader.h"

#include <cstdio>
#include <utility>

namespace numorika {

SoundPluginOutput::SoundPluginOutput(const QString& pluginPath, std::filesystem::path installedSounds,
                                     SpeechEngine engine, SpeechFolders speechFolders)
    : loader_(pluginPath),
      installedSounds_(std::move(installedSounds)),
      engine_(std::move(engine)),
      speechFolders_(std::move(speechFolders))
{
}

// The plugin stays loaded until the program ends, so its code outlives the
// sound thread, even one left behind on closing (see SoundThread).
SoundPluginOutput::~SoundPluginOutput() = default;

void SoundPluginOutput::load(const std::vector<std::string>& preloadPaths)
{
    if (tried_)
        return;
    tried_ = true;
    auto* factory = qobject_cast<SoundOutputFactory*>(loader_.instance());
    if (!factory) {
        std::fprintf(stderr, "numorika: no sound: %s\n", qUtf8Printable(loader_.errorString()));
        return;
    }
    output_.reset(factory->create(installedSounds_, preloadPaths, engine_, speechFolders_));
    if (!wordsToPrepare_.empty())
        output_->prepareWords(std::exchange(wordsToPrepare_, {}));
}

void SoundPluginOutput::play(const std::string& path)
{
    load({});
    if (output_)
        output_->play(path);
}

void SoundPluginOutput::playAfterWords(const std::string& path)
{
    load({});
    if (output_)
        output_->playAfterWords(path);
}

void SoundPluginOutput::prepareWords(const std::vector<std::string>& words)
{
    // A set read before the game's first frame loads nothing more: its
    // words wait for the plugin.
    if (!tried_) {
        wordsToPrepare_.insert(wordsToPrepare_.end(), words.begin(), words.end());
        return;
    }
    if (output_)
        output_->prepareWords(words);
}

void SoundPluginOutput::sayWords(const std::string& words)
{
    load({});
    if (output_)
        output_->sayWords(words);
}

void SoundPluginOutput::sayNews(const std::string& words)
{
    load({});
    if (output_)
        output_->sayNews(words);
}

void SoundPluginOutput::dropFaces()
{
    // Nothing waits to be said before the plugin is loaded.
    if (output_)
        output_->dropFaces();
}

}  // namespace numorika
