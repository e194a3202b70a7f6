#include "services/folder_files.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <system_error>
#include <utility>

#include <sys/stat.h>

namespace numorika {
namespace {

// A file as the system knows it, whatever name it is reached by.
using FileIdentity = std::pair<dev_t, ino_t>;

bool endsWithIgnoringCase(std::string_view name, std::string_view ending)
{
    if (name.size() < ending.size())
        return false;
    return std::equal(ending.begin(), ending.end(), name.end() - ending.size(), [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    });
}

bool isListedName(const std::string& name, std::string_view extension)
{
    return !name.starts_with('.') && endsWithIgnoringCase(name, extension);
}

// The names in folder that may be listed, sorted; none when the folder
// cannot be read.
std::vector<std::filesystem::path> namesIn(const std::filesystem::path& folder, std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error))
        if (isListedName(entry->path().filename().string(), extension))
            files.push_back(entry->path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::filesystem::path> plainFilesIn(const std::vector<std::filesystem::path>& folders,
                                                std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::set<FileIdentity> seen;
    for (const auto& folder : folders) {
        for (auto& file : namesIn(folder, extension)) {
            struct stat info;
            if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
                continue;
            if (seen.insert({info.st_dev, info.st_ino}).second)
                files.push_back(std::move(file));
        }
    }
    return files;
}

}  // namespace numorika
