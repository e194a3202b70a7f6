// Sound output on Qt Multimedia.
#pragma once

#include "sound/sound_cues.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"
#include "speech/words_output.h"

#include <QThread>
#include <QUrl>

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSoundEffect;

namespace numorika {

// A thread of its own for worker, which it deletes when it ends. Closing it
// finishes the work already handed over, but waits for that only quitWait: a
// thread still busy by then (stuck opening a file on a server that stopped
// answering, say) is left behind, and closing goes on without it. Left
// behind, it deletes itself should it ever end while the game still runs,
// and otherwise ends with the process.
class SoundThread {
public:
    SoundThread(QObject* worker, std::chrono::milliseconds quitWait);
    ~SoundThread();
    SoundThread(const SoundThread&) = delete;
    SoundThread& operator=(const SoundThread&) = delete;

private:
    QObject* worker_;
    std::chrono::milliseconds quitWait_;
    QThread* thread_;
};

// Plays WAV files with QSoundEffect, one at a time: a new sound stops the
// one playing. A file that is missing or is no playable WAV is looked for
// by its name among the game's own sounds, and failing that the game's
// built-in chime plays. Without an audio device the game stays silent.
//
// The cards' spoken words have a voice of their own beside the cues: a cue
// never cuts them off. A card's tick under its words sounds softer; the
// other cues wait for the words being said, and the words wanted after such
// a cue wait for it. Words made when the game was built are played from
// there; the others are made by the engine on threads of their own into the
// player's cache, ahead of the turns.
//
// The sounds live on a thread of their own: the game's thread hands a file
// over and goes on at once, and a sound keeps playing while the game holds
// still for a pause. Closing the output waits for that thread half a second
// at most.
class QtSoundOutput final : public SoundOutput, public WordsOutput {
public:
    // Without an engine, no words are ever made.
    explicit QtSoundOutput(std::filesystem::path installedSounds, SpeechEngine engine = {},
                           SpeechFolders speechFolders = {});

    void play(const std::string& path) override;
    void playAfterWords(const std::string& path) override;
    void prepareWords(const std::vector<std::string>& words) override;
    void sayWords(const std::string& words) override;
    void sayNews(const std::string& words) override;
    void dropFaces() override;

    // Loads the sound files in advance, so the first cue starts at once.
    void preload(const std::vector<std::string>& paths);

    // Where the sound for path comes from.
    static QUrl sourceFor(const std::string& path, const std::filesystem::path& installedSounds);

private:
    class Player;

    Player* player_;  // lives on thread_
    SoundThread thread_;
};

}  // namespace numorika
