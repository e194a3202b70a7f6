// The entry point of the sound module (see qt_sound_module.h).
#include "qt/sound_module.h"
#include "qt/sound_output.h"

#include <type_traits>

extern "C" Q_DECL_EXPORT numorika::SoundOutput* numorikaCreateSoundOutput(
    const std::filesystem::path& installedSounds, const std::vector<std::string>& preloadPaths)
{
    auto* output = new numorika::QtSoundOutput(installedSounds);
    output->preload(preloadPaths);
    return output;
}

// The loader casts the entry it looks up by name to this type.
static_assert(std::is_same_v<decltype(&numorikaCreateSoundOutput), numorika::SoundModuleFactory>);
