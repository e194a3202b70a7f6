// The sound plugin: the game loads it at run time (see sound_output_factory.h).
#include "sound_output/sound_output.h"
#include "sound_output/sound_output_factory.h"

namespace numorika {

// The plugin's one exported object: Qt finds it by the IID in its metadata, and Q_INTERFACES lets
// the game cast it to SoundOutputFactory to call create.
class QtSoundOutputFactory final : public QObject, public SoundOutputFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID NUMORIKA_SOUND_OUTPUT_FACTORY_IID)
    Q_INTERFACES(numorika::SoundOutputFactory)

public:
    Output* create(const std::filesystem::path& installedSounds, const std::vector<std::string>& preloadPaths,
                   const SpeechEngine& engine, const SpeechFolders& speechFolders) override
    {
        // Made with new and handed back as a raw pointer; the factory keeps no copy of it, so the
        // caller holds the only one.
        auto* output = new PluginOutput(installedSounds, engine, speechFolders);
        // Preloading goes through the wrapper's sounds member, since the Output interface the game
        // sees has no preload.
        output->sounds.preload(preloadPaths);
        return output;
    }

private:
    // The output on Qt Multimedia, as the game sees it through the plugin.
    class PluginOutput final : public Output {
    public:
        PluginOutput(const std::filesystem::path& installedSounds, const SpeechEngine& engine,
                     const SpeechFolders& speechFolders)
            : sounds(installedSounds, engine, speechFolders)
        {
        }
        // Each override forwards to the method of the same name on sounds. The wrapper exists
        // because QtSoundOutput derives from SoundOutput and WordsOutput directly, not from the
        // factory's Output, so it could not be returned as an Output itself.
        void play(const std::string& path) override { sounds.play(path); }
        void playAfterWords(const std::string& path) override { sounds.playAfterWords(path); }
        void prepareWords(const std::vector<std::string>& words) override { sounds.prepareWords(words); }
        void sayWords(const std::string& words) override { sounds.sayWords(words); }
        void sayNews(const std::string& words) override { sounds.sayNews(words); }
        void dropFaces() override { sounds.dropFaces(); }
        QtSoundOutput sounds;
    };
};

}  // namespace numorika

#include "sound_plugin_entry.moc"
