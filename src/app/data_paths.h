// Where the game's own files are: its card sets and sounds, and its sound
// module. The build system tells where they are installed relative to the
// game's binary, and where the source tree's data is for a build tree.
#pragma once

#include "dialogs/card_set_chooser.h"
#include "speech/speech_cache.h"
#include "speech/speech_engine.h"

#include <QString>
#include <QStringList>

#include <filesystem>
#include <vector>

namespace numorika {

// The game's own folder of data (the bundled card sets in crdir, the
// sounds): the installed one beside the game's binary, else the source
// tree's data/ that the game was built from. Empty when neither is there.
QString bundledDataDir();

// The folder of the person's own card sets: where the card-set editor saves
// a new set by default, and where the game looks for sets. Not made here.
QString teacherCardSetFolder();

// The game's own card sets, the examples of the card-set editor.
QString bundledCardSetFolder();

// Where the file dialog opens: crdir in the current directory when it is a
// folder the game may read, otherwise the bundled card sets. A crdir that is
// a file, a named pipe or a device, and a current directory that has been
// removed, all leave the bundled sets.
QString cardSetFolder();

// The folders of the card sets installed for every user of the machine:
// numorika/crdir in each folder named in $XDG_DATA_DIRS, or in
// /usr/local/share and /usr/share when it names none.
QStringList installedCardSetFolders();

// Every folder the game lists card sets from, in this order: crdir in the
// current directory, the person's own sets, the sets installed for every
// user, and the game's own sets.
std::vector<CardSetFolder> knownCardSetFolders();

// The game's own fontconfig set-up (see font_config.h): the installed one
// beside the game's data, else the one its build wrote. Either may be absent.
std::vector<std::filesystem::path> gameFontConfigCandidates();

// The game's own sounds.
std::filesystem::path gameSoundsDir();

// The engine that reads the cards aloud, with the game's own voice.
SpeechEngine gameSpeechEngine();

// Where the cards' spoken words are kept: in the player's cache folder.
std::filesystem::path speechCacheDir();

// The spoken words of the game's own sets, made when the game was built:
// installed beside its data (the build tree lays them out the same way).
std::filesystem::path bundledSpeechDir();

// Where the cards' spoken words are found: the bundled ones, then the cache.
SpeechFolders gameSpeechFolders();

// The player's records, kept in the game's folder of the player's data.
std::filesystem::path gameRecordsPath();

// The sound plugin, as installed beside the game's binary (the build tree
// lays it out the same way).
QString gameSoundPluginPath();

}  // namespace numorika
