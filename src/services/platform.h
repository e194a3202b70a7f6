// What the game asks of the operating system that neither standard C++ nor
// Qt Core answers. Each system has one file of its own behind this header
// (platform_posix.cpp for Linux and the other Unix systems).
#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <utility>

namespace numorika::platform {

// Opens path for reading only when it is a plain file, without the open
// itself ever waiting (as it would on a named pipe), and checks the opened
// file again in case it was swapped in between. Null otherwise.
std::FILE* openPlainFileForReading(const std::filesystem::path& path);

// A plain file as the system knows it, whatever name it is reached by (a
// hard link, a linked folder); nothing when path is no plain file.
using FileIdentity = std::pair<std::uint64_t, std::uint64_t>;
std::optional<FileIdentity> plainFileIdentity(const std::filesystem::path& path);

// Puts what was written to an open file (by its handle, as QFile gives it)
// on the disk; false when the system could not.
bool syncFileToDisk(int handle);

// Asks the system to put a folder's list of names on the disk, so that a
// file just renamed in it keeps its new name through a power cut. Failures
// are passed over: not every file system can.
void syncFolderToDisk(const std::filesystem::path& folder);

// From now on, the system's requests that the program end (a session's
// logout, Ctrl+C in the terminal it was started from, its terminal closed)
// no longer end it on the spot: each makes the returned handle readable, so
// that the program can close as its own 「おわり」 does, from its event
// loop. A negative handle when the system could not give one.
int catchEndRequests();

// Empties the handle catchEndRequests gave: true when a request was waiting.
bool takeEndRequests(int handle);

}  // namespace numorika::platform
