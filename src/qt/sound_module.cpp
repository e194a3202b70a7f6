/*
 * Wraps the sound module that is loaded at run time. The constructor only records the paths. The
 * first load, whether called directly with paths to preload or through play, prepareWords or
 * sayWords with none, looks up the plugin's factory and creates the output. A failed load is
 * reported once on stderr and leaves output_ null, so every later call does nothing.
 */
#include "qt/sound_module.h"

#include "services/current_directory.h"

#include <cstdio>

namespace numorika {

SoundModuleOutput::SoundModuleOutput(const QString& modulePath, std::filesystem::path installedSounds,
                                     SpeechEngine engine, std::filesystem::path speechCache)
    : loader_(modulePath),
      installedSounds_(std::move(installedSounds)),
      engine_(std::move(engine)),
      speechCache_(std::move(speechCache))
{
}

// The module stays loaded until the program ends, so its code outlives the
// sound thread, even one left behind on closing (see SoundThread).
SoundModuleOutput::~SoundModuleOutput() = default;

void SoundModuleOutput::load(const std::vector<std::string>& preloadPaths)
{
    // tried_ is set before the attempt, so a missing module is looked for, and reported, once
    // rather than on every cue.
    if (tried_)
        return;
    tried_ = true;
    auto* factory = qobject_cast<SoundOutputFactory*>(loader_.instance());
    if (!factory) {
        std::fprintf(stderr, "numorika: no sound: %s\n", qUtf8Printable(loader_.errorString()));
        return;
    }
    // output_ owns the output the factory creates.
    output_.reset(factory->create(installedSounds_, preloadPaths, engine_, speechCache_));
}

void SoundModuleOutput::play(const std::string& path)
{
    // A cue that comes before any load call loads the module with nothing preloaded. A later load
    // with paths then returns at once.
    load({});
    if (output_)
        output_->play(path);
}

void SoundModuleOutput::prepareWords(const std::vector<std::string>& words)
{
    load({});
    if (output_)
        output_->prepareWords(words);
}

void SoundModuleOutput::sayWords(const std::string& words)
{
    load({});
    if (output_)
        output_->sayWords(words);
}

std::vector<std::string> gameCuePaths()
{
    return cuePaths(currentDirectory());
}

}  // namespace numorika
