#include "app/sound_plugin_loader.h"

#include "sound_output/sound_output_factory.h"

#include <cstdio>

namespace numorika {

SoundPluginOutput::SoundPluginOutput(const QString& pluginPath, std::filesystem::path installedSounds)
    : loader_(pluginPath), installedSounds_(std::move(installedSounds))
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
    output_.reset(factory->create(installedSounds_, preloadPaths));
}

void SoundPluginOutput::play(const std::string& path)
{
    load({});
    if (output_)
        output_->play(path);
}

}  // namespace numorika
