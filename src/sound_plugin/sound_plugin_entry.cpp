// The sound plugin: the game loads it at run time (see sound_output_factory.h).
#include "sound_output/sound_output.h"
#include "sound_output/sound_output_factory.h"

namespace numorika {

class QtSoundOutputFactory final : public QObject, public SoundOutputFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
    Q_INTERFACES(numorika::SoundOutputFactory)

public:
    SoundOutput* create(const std::filesystem::path& installedSounds,
                        const std::vector<std::string>& preloadPaths) override
    {
        auto* output = new QtSoundOutput(installedSounds);
        output->preload(preloadPaths);
        return output;
    }
};

}  // namespace numorika

#include "sound_plugin_entry.moc"
