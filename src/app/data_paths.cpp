/*
 * Works out every path the game uses from three starting points: the folder of the running binary
 * (with build-set relative paths to the data and the module folder), Qt's per-user standard
 * locations, and the current directory. bundledDataDir is the hinge: the bundled card sets, the
 * sounds and the voice file are all built on its result, so a game without its data gets no
 * bundled sets and no voice. Every card-set folder ends in the same folder name. Nothing here
 * makes a folder or checks that a returned path exists, unless stated.
 */
#include "app/data_paths.h"

#include "services/file_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace numorika {
namespace {

// Set by CMake: see cmake/install_layout.cmake.
constexpr const char* kDataDirFromBinary = NUMORIKA_DATA_DIR_FROM_BINARY;
constexpr const char* kModuleDirFromBinary = NUMORIKA_MODULE_DIR_FROM_BINARY;
constexpr const char* kSourceDataDir = NUMORIKA_SOURCE_DATA_DIR;
constexpr const char* kBuildFontConfig = NUMORIKA_BUILD_FONT_CONFIG;
constexpr const char* kOpenJTalk = NUMORIKA_OPEN_JTALK;
constexpr const char* kOpenJTalkDictionary = NUMORIKA_OPEN_JTALK_DICTIONARY;
// The folder name card sets are kept in, wherever the game looks for them.
constexpr char kCardSetFolderName[] = "crdir";

// The folder of the running executable, as Qt reports it; it needs the application object to
// exist, so these functions are called after it is made.
QDir binaryDir()
{
    return QDir(QCoreApplication::applicationDirPath());
}

}  // namespace

QString bundledDataDir()
{
    // The card sets tell the game's data folder from any other.
    const QString probe = QString::fromLatin1(kCardSetFolderName);
    // The installed data beside the binary wins over the source tree's data. canonicalPath
    // resolves links and "..", so every caller gets the same spelling of the folder.
    for (const QDir& dir : {QDir(binaryDir().filePath(kDataDirFromBinary)), QDir(kSourceDataDir)})
        if (dir.exists(probe))
            return dir.canonicalPath();
    return {};
}

QString bundledCardSetFolder()
{
    const QString bundled = bundledDataDir();
    // An empty data folder stays empty here, so knownCardSetFolders skips it instead of adding a
    // relative "crdir".
    return bundled.isEmpty() ? QString() : QDir(bundled).filePath(QString::fromLatin1(kCardSetFolderName));
}

QString teacherCardSetFolder()
{
    const QDir own(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    return own.filePath(QString::fromLatin1(kCardSetFolderName));
}

QString cardSetFolder()
{
    // Resolved against the current directory now, so a later change of directory gives a different
    // answer.
    const QFileInfo current(QDir::current(), QString::fromLatin1(kCardSetFolderName));
    if (current.isDir() && current.isReadable())
        return current.absoluteFilePath();
    return bundledCardSetFolder();
}

QStringList installedCardSetFolders()
{
    // When the variable is unset or empty, the usual default list is used. For
    // "/opt/share::rel:/usr/share" the folders are /opt/share/numorika/crdir and
    // /usr/share/numorika/crdir: the empty item is skipped and "rel" is dropped.
    QString dataDirs = qEnvironmentVariable("XDG_DATA_DIRS");
    if (dataDirs.isEmpty())
        dataDirs = QStringLiteral("/usr/local/share:/usr/share");
    QStringList folders;
    for (const QString& dir : dataDirs.split(u':', Qt::SkipEmptyParts))
        // Only absolute ones count: a relative one would change with the
        // current directory.
        if (QDir::isAbsolutePath(dir))
            folders << QDir(dir).filePath(QStringLiteral("numorika/") + QString::fromLatin1(kCardSetFolderName));
    return folders;
}

std::vector<CardSetFolder> knownCardSetFolders()
{
    std::vector<CardSetFolder> folders;
    // Skips empty paths, so an unknown location adds nothing; the order of the calls below is the
    // order the game lists sets in.
    const auto add = [&folders](const QString& folder, SetPlace place) {
        if (!folder.isEmpty())
            folders.emplace_back(toPath(folder), place);
    };
    // Unlike cardSetFolder, this adds the current directory's crdir whether or not it exists.
    add(QDir::current().absoluteFilePath(QString::fromLatin1(kCardSetFolderName)), SetPlace::Here);
    add(teacherCardSetFolder(), SetPlace::Yours);
    for (const QString& folder : installedCardSetFolders())
        add(folder, SetPlace::Everyones);
    add(bundledCardSetFolder(), SetPlace::Games);
    return folders;
}

std::vector<std::filesystem::path> gameFontConfigCandidates()
{
    // The installed file comes first, so callers that try them in order prefer it to the build
    // tree's.
    const QString installed = binaryDir().filePath(QString::fromLatin1(kDataDirFromBinary) + QStringLiteral("/fonts.conf"));
    return {toPath(installed), std::filesystem::path(kBuildFontConfig)};
}

std::filesystem::path gameSoundsDir()
{
    return toPath(bundledDataDir()) / "sounds";
}

SpeechEngine gameSpeechEngine()
{
    // Without the game's data, no voice either (rather than one beside the
    // current folder).
    const QString data = bundledDataDir();
    // The program and dictionary paths come from the build; only the voice depends on the data
    // folder.
    return {kOpenJTalk, kOpenJTalkDictionary,
            data.isEmpty() ? std::filesystem::path() : toPath(data) / "voice" / "mei_normal.htsvoice"};
}

std::filesystem::path speechCacheDir()
{
    return toPath(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)) / "speech";
}

std::filesystem::path bundledSpeechDir()
{
    // cleanPath collapses the ".." a relative data path may hold.
    const QString data = binaryDir().filePath(QString::fromLatin1(kDataDirFromBinary));
    return toPath(QDir::cleanPath(data + QStringLiteral("/speech")));
}

SpeechFolders gameSpeechFolders()
{
    return {bundledSpeechDir(), speechCacheDir()};
}

std::filesystem::path gameRecordsPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return toPath(folder + QStringLiteral("/records.txt"));
}

QString gameSoundPluginPath()
{
    return QDir(binaryDir().filePath(kModuleDirFromBinary)).filePath(QStringLiteral("numorika-sound"));
}

}  // namespace numorika
