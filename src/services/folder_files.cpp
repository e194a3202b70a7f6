#include "services/folder_files.h"

#include "services/file_paths.h"
#include "services/platform.h"

#include <QDirIterator>

#include <algorithm>
#include <set>
#include <utility>

namespace numorika {
namespace {

// The names in folder that may be listed, sorted; none when the folder
// cannot be read. Qt passes over hidden files unless asked, and matches the
// extension in any letter case.
std::vector<std::filesystem::path> namesIn(const std::filesystem::path& folder, std::string_view extension)
{
    // Qt takes an empty folder name for the current folder.
    if (folder.empty())
        return {};
    const QStringList pattern{QLatin1Char('*') + QString::fromUtf8(extension.data(), qsizetype(extension.size()))};
    std::vector<std::filesystem::path> files;
    QDirIterator entry(toQString(folder), pattern, QDir::Files | QDir::NoDotAndDotDot);
    while (entry.hasNext())
        files.push_back(folder / toPath(entry.next()).filename());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

std::vector<std::filesystem::path> plainFilesIn(const std::vector<std::filesystem::path>& folders,
                                                std::string_view extension)
{
    std::vector<std::filesystem::path> files;
    std::set<platform::FileIdentity> seen;
    for (const auto& folder : folders) {
        for (auto& file : namesIn(folder, extension)) {
            const std::optional<platform::FileIdentity> identity = platform::plainFileIdentity(file);
            if (identity && seen.insert(*identity).second)
                files.push_back(std::move(file));
        }
    }
    return files;
}

}  // namespace numorika
