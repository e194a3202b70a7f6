/*
 * Converts paths both ways through QFile's encoding of local file names, so a name keeps the bytes
 * the system stores.
 */
#include "services/file_paths.h"

#include <QFile>

namespace numorika {

std::filesystem::path toPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString toQString(const std::filesystem::path& path)
{
    // native() is the path's byte string here, decoded by the same rule that encodeName uses.
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

}  // namespace numorika
