/*
 * Finds the game's files from where its binary is. The build gives paths relative to the binary's
 * folder, and bundledDataDir picks the first candidate folder that holds crdir. The sounds and the
 * speech voice are built on that folder, so they become paths relative to the current directory
 * when it is empty.
 */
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
constexpr const char* kOpenJTalk = NUMORIKA_OPEN_JTALK;
constexpr const char* kOpenJTalkDictionary = NUMORIKA_OPEN_JTALK_DICTIONARY;

QDir binaryDir()
{
    return QDir(QCoreApplication::applicationDirPath());
}

}  // namespace

QString bundledDataDir()
{
    // The card sets tell the game's data folder from any other.
    const QString probe = QStringLiteral("crdir");
    // The installed folder beside the binary is tried before the source tree's. canonicalPath
    // resolves the ".." steps and links in the path taken from the binary.
    for (const QDir& dir : {QDir(binaryDir().filePath(kDataDirFromBinary)), QDir(kSourceDataDir)})
        if (dir.exists(probe))
            return dir.canonicalPath();
    // Empty when neither folder holds crdir. gameSoundsDir then gives the relative path "sounds".
    return {};
}

std::filesystem::path gameSoundsDir()
{
    return std::filesystem::path(bundledDataDir().toStdString()) / "sounds";
}

SpeechEngine gameSpeechEngine()
{
    return {kOpenJTalk, kOpenJTalkDictionary,
            std::filesystem::path(bundledDataDir().toStdString()) / "voice/mei_normal.htsvoice"};
}

std::filesystem::path speechCacheDir()
{
    // Not created here. Qt may give an empty cache location, which leaves the relative path
    // "speech".
    return std::filesystem::path(QStandardPaths::writableLocation(QStandardPaths::CacheLocation).toStdString()) /
           "speech";
}

QString gameSoundModulePath()
{
    // The module's base name without a suffix: QPluginLoader adds the platform's library suffix
    // when it looks for the file.
    return QDir(binaryDir().filePath(kModuleDirFromBinary)).filePath(QStringLiteral("numorika-sound"));
}

}  // namespace numorika
