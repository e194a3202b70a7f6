/*
 * Builds each cue's sound file path from its fixed, backslash-led name, and starts cues through a
 * SoundOutput, holding back all but the card's tick until spoken words end.
 */
#include "sound/sound_cues.h"

#include "services/current_directory.h"

#include <filesystem>

namespace numorika {

const char* cueFileLiteral(Cue cue)
{
    switch (cue) {
    case Cue::CardTurned: return "\\snd011.wav";
    case Cue::PairFound: return "\\snd031.wav";
    case Cue::KeepGoing: return "\\がんばれ.wav";
    case Cue::AllFound: return "\\やったね.wav";
    }
    // Reached only for a value that is none of the four cues.
    return "";
}

std::string cuePath(Cue cue, const std::optional<std::string>& directory)
{
    std::string name = cueFileLiteral(cue);
    if (!directory)
        return name.substr(1);
    // The leading backslash becomes the separator that joins name to directory, e.g. "/games" +
    // "/snd011.wav".
    name.front() = std::filesystem::path::preferred_separator;
    return *directory + name;
}

std::vector<std::string> cuePaths(const std::optional<std::string>& directory)
{
    std::vector<std::string> paths;
    for (const Cue cue : kAllCues)
        paths.push_back(cuePath(cue, directory));
    return paths;
}

std::vector<std::string> cuePathsInCurrentDirectory()
{
    return cuePaths(currentDirectory());
}

bool waitsForWords(Cue cue)
{
    return cue != Cue::CardTurned;
}

void CuePlayer::play(Cue cue)
{
    const std::string path = cuePath(cue, currentDirectory());
    if (waitsForWords(cue))
        output_.playAfterWords(path);
    else
        output_.play(path);
}

}  // namespace numorika
