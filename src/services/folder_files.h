// The plain files of a few folders, each file once however many ways it is
// reached.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace numorika {

// The plain files in folders whose names end in extension (".txt", in any
// letter case), folder by folder in the order given and by name within a
// folder. Only what a folder holds itself is listed, not its sub-folders'
// files, nor hidden files (names starting with "."). A file reached again,
// through another folder or another name for the same folder or file, is
// listed only the first time. A folder that is missing, unreadable or no
// folder is passed over. Named pipes and devices are never listed, and
// nothing is opened: the files are only looked at.
std::vector<std::filesystem::path> plainFilesIn(const std::vector<std::filesystem::path>& folders,
                                                std::string_view extension);

}  // namespace numorika
