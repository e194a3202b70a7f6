// The folder the file dialog opens in: the current directory's crdir, or
// else the card sets that come with the game.
#include "app/data_paths.h"
#include "temp_files.h"

#include <QDir>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

namespace numorika {
namespace {

TEST(CardSetFolder, IsCrdirOfTheCurrentDirectoryOrElseTheBundledSets)
{
    // The scratch folder is made the current directory; it holds no crdir yet, so the bundled
    // folder is expected.
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    EXPECT_TRUE(QDir(cardSetFolder()).exists("doubutsu.txt"));
    EXPECT_EQ(cardSetFolder(), QDir(bundledDataDir()).filePath("crdir"));

    // Once crdir exists as a real folder it wins over the bundled sets, and comes back as an
    // absolute path.
    std::filesystem::create_directory(dir.path() / "crdir");
    EXPECT_EQ(std::filesystem::path(cardSetFolder().toStdString()), std::filesystem::absolute("crdir"));
}

// Only a crdir the file dialog can open as a folder counts.
TEST(CardSetFolder, IsTheBundledSetsWhenTheCurrentCrdirIsNoFolder)
{
    const QString bundled = QDir(bundledDataDir()).filePath("crdir");
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& current)> make;
    } cases[] = {
        {"file", [](const auto& current) { std::ofstream(current / "crdir") << "a,b,"; }},
        {"namedPipe", [](const auto& current) { mkfifo((current / "crdir").c_str(), 0600); }},
        {"device", [](const auto& current) { std::filesystem::create_symlink("/dev/null", current / "crdir"); }},
        {"currentFolderRemoved", [](const auto& current) { std::filesystem::remove(current); }},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::InDirectory here(dir.path());
        // Each case leaves something at crdir that is not a folder to open, or removes the current
        // folder itself.
        c.make(dir.path());
        EXPECT_EQ(cardSetFolder(), bundled) << c.name;
    }
}

TEST(CardSetFolder, IsTheBundledSetsWhenTheCurrentCrdirCannotBeRead)
{
    const QString bundled = QDir(bundledDataDir()).filePath("crdir");
    testing::TempDir dir;
    std::filesystem::create_directory(dir.path() / "crdir");
    // crdir exists but has no permission bits. Its parent stays readable, so crdir can be seen but
    // not opened.
    chmod((dir.path() / "crdir").c_str(), 0);
    chmod(dir.path().c_str(), 0755);
    testing::InDirectory here(dir.path());
    EXPECT_TRUE(testing::holdsForNobody([&] { return cardSetFolder() == bundled; }));
}

}  // namespace
}  // namespace numorika
