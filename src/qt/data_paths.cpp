#include "qt/data_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace numorika {
namespace {

// Set by CMake: see cmake/install_layout.cmake.
constexpr const char* kDataDirFromBinary = NUMORIKA_DATA_DIR_FROM_BINARY;
constexpr const char* kModuleDirFromBinary = NUMORIKA_MODULE_DIR_FROM_BINARY;
constexpr const char* kSourceDataDir = NUMORIKA_SOURCE_DATA_DIR;

QDir binaryDir()
{
    return QDir(QCoreApplication::applicationDirPath());
}

}  // namespace

QString bundledDataDir()
{
    // The card sets tell the game's data folder from any other.
    const QString probe = QStringLiteral("crdir");
    for (const QDir& dir : {QDir(binaryDir().filePath(kDataDirFromBinary)), QDir(kSourceDataDir)})
        if (dir.exists(probe))
            return dir.canonicalPath();
    return {};
}

QString teacherCardSetFolder()
{
    const QDir own(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return own.filePath(QStringLiteral("crdir"));
}

std::filesystem::path gameSoundsDir()
{
    return std::filesystem::path(bundledDataDir().toStdString()) / "sounds";
}

QString gameSoundModulePath()
{
    return QDir(binaryDir().filePath(kModuleDirFromBinary)).filePath(QStringLiteral("numorika-sound"));
}

}  // namespace numorika
