// The folder the game was started in, or where the file dialog moved it.
#pragma once

#include <string>

namespace numorika {

// The process's current directory, without a trailing separator (so the
// root folder is the empty text).
std::string currentDirectory();

}  // namespace numorika
