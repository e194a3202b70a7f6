// Where the game's own files are: its card sets and sounds, and its sound
// module. The build system tells where they are installed relative to the
// game's binary, and where the source tree's data is for a build tree.
#pragma once

#include <QString>

#include <filesystem>

namespace numorika {

// The game's own folder of data (the bundled card sets in crdir, the
// sounds): the installed one beside the game's binary, else the source
// tree's data/ that the game was built from. Empty when neither is there.
QString bundledDataDir();

// The folder of the person's own card sets: where the card-set editor saves
// a new set by default, and where the game looks for sets. Not made here.
QString teacherCardSetFolder();

// The game's own sounds.
std::filesystem::path gameSoundsDir();

// The sound module, as installed beside the game's binary (the build tree
// lays it out the same way).
QString gameSoundModulePath();

}  // namespace numorika
