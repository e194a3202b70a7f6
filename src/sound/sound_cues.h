// The four sound cues of a game and how they are started.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace numorika {

enum class Cue { CardTurned, PairFound, KeepGoing, AllFound };
constexpr Cue kAllCues[] = {Cue::CardTurned, Cue::PairFound, Cue::KeepGoing, Cue::AllFound};

// Plays sound files in the background, one at a time: starting a file stops
// the one playing. Never waits for the sound.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;
    // Starts the file at once; under a card's spoken words it sounds softer,
    // so that the words are heard clearly over it.
    virtual void play(const std::string& path) = 0;
    // Starts the file once the spoken words being said are done, never over
    // them; the words wanted meanwhile wait for it in turn. Without spoken
    // words, as play().
    virtual void playAfterWords(const std::string& path) { play(path); }
};

// The cue's file name, as the game has always named it: "\snd011.wav" ...
const char* cueFileLiteral(Cue cue);

// The cue's file in directory, with the literal's "\" made this platform's
// separator. Without a directory (the current one was removed), the bare
// file name: read against a removed folder it names no file, so the sound
// output goes to the game's own sound of that name.
std::string cuePath(Cue cue, const std::optional<std::string>& directory);

// The files of all four cues in directory.
std::vector<std::string> cuePaths(const std::optional<std::string>& directory);

// The files of all four cues where the game looks for them first: in the
// current directory.
std::vector<std::string> cuePathsInCurrentDirectory();

// Whether a cue waits for the spoken words: the card's tick goes with its
// card, at once; the chime, the cheer and the win are heard after the words.
bool waitsForWords(Cue cue);

// Starts cues from the current directory, taken anew for every cue.
class CuePlayer {
public:
    explicit CuePlayer(SoundOutput& output) : output_(output) {}
    void play(Cue cue);

private:
    SoundOutput& output_;
};

}  // namespace numorika
