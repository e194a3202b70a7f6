#include "services/file_replacement.h"

#include "services/file_paths.h"
#include "services/platform.h"

#include <QSaveFile>

#include <cerrno>

namespace numorika {
namespace {

// What the system said of the call that just failed. Qt keeps only its own
// kind of error and a sentence; the caller needs to tell a full disk from a
// folder it may not write.
std::error_code lastSystemError()
{
    return errno ? std::error_code(errno, std::generic_category()) : std::make_error_code(std::errc::io_error);
}

// Drops the new file, leaving the old one as it was.
std::error_code abandoned(QSaveFile& file)
{
    const std::error_code error = lastSystemError();
    file.cancelWriting();
    file.commit();
    return error;
}

// Every byte written and on the disk. QSaveFile syncs again before its
// rename, but goes on when that sync fails: the new file might then never
// reach the disk, and must not take the old one's place.
bool wroteAllToTheDisk(QSaveFile& file, std::string_view bytes)
{
    return file.write(bytes.data(), qint64(bytes.size())) == qint64(bytes.size()) && file.flush() &&
           platform::syncFileToDisk(file.handle());
}

}  // namespace

std::error_code replaceFile(const std::filesystem::path& path, std::string_view bytes)
{
    // QSaveFile writes beside the old file, gives the new one the old one's
    // permissions, and only then renames it over the old one.
    QSaveFile file(toQString(path));
    errno = 0;
    if (!file.open(QIODevice::WriteOnly))
        return lastSystemError();
    if (!wroteAllToTheDisk(file, bytes))
        return abandoned(file);
    if (!file.commit())
        return lastSystemError();
    platform::syncFolderToDisk(path.parent_path());
    return {};
}

}  // namespace numorika
