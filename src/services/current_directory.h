// The folder the game was started in, or where the file dialog moved it.
#pragma once

#include <optional>
#include <string>

namespace numorika {

// The process's current directory, without a trailing separator (so the
// root folder is the empty text). Nothing when it has no name any more: the
// folder the game was started from, or has been in since, was removed. Never
// throws for that.
std::optional<std::string> currentDirectory();

}  // namespace numorika
