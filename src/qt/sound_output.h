// Sound output on Qt Multimedia.
#pragma once

#include "sound/sound_cues.h"

#include <QThread>
#include <QUrl>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSoundEffect;

namespace numorika {

// Plays WAV files with QSoundEffect, one at a time: a new sound stops the
// one playing. A file that is missing or is no playable WAV is looked for
// by its name among the game's own sounds, and failing that the game's
// built-in chime plays. Without an audio device the game stays silent.
//
// The sounds live on a thread of their own: the game's thread hands a file
// over and goes on at once, and a sound keeps playing while the game holds
// still for a pause.
class QtSoundOutput final : public SoundOutput {
public:
    explicit QtSoundOutput(std::filesystem::path installedSounds);
    ~QtSoundOutput() override;

    void play(const std::string& path) override;

    // Loads the sound files in advance, so the first cue starts at once.
    void preload(const std::vector<std::string>& paths);

    // Where the sound for path comes from.
    static QUrl sourceFor(const std::string& path, const std::filesystem::path& installedSounds);

private:
    class Player;

    QThread thread_;
    Player* player_;  // lives on thread_
};

}  // namespace numorika
