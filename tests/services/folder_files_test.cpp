// The plain files of the game's folders: each text file once, folder by
// folder and by name within, passing over what cannot be listed or read
// and over anything that could hang the game (pipes, devices).
#include "services/folder_files.h"
#include "temp_files.h"

#include <gtest/gtest.h>

#include <functional>

#include <sys/stat.h>

namespace numorika {
namespace {

using testing::TempDir;
namespace fs = std::filesystem;

const std::string kEightCards = "a,b,c,d,e,f,g,h,end,やさい,";

std::vector<std::string> names(const std::vector<fs::path>& files)
{
    std::vector<std::string> result;
    for (const fs::path& file : files)
        result.push_back(file.parent_path().filename().string() + "/" + file.filename().string());
    return result;
}

TEST(FolderFiles, ListsTextFilesFolderByFolderAndByNameWithin)
{
    TempDir dir;
    const fs::path first = dir.folder("first");
    const fs::path second = dir.folder("second");
    for (const char* name : {"b.txt", "a.txt", "NOTES.TXT", "picture.png", "txt", ".hidden.txt", "a.txt~"})
        dir.write("first/" + std::string(name), kEightCards);
    dir.write("second/0.txt", kEightCards);
    fs::create_directory(first / "folder.txt");
    dir.write("first/folder.txt/inside.txt", kEightCards);

    EXPECT_EQ(names(plainFilesIn({second, first}, ".txt")),
              (std::vector<std::string>{"second/0.txt", "first/NOTES.TXT", "first/a.txt", "first/b.txt"}));
}

// The same file through a folder given twice, another name for its folder,
// or a link in another folder.
TEST(FolderFiles, ListsAFileReachedTwiceOnce)
{
    TempDir dir;
    const fs::path sets = dir.folder("sets");
    const fs::path other = dir.folder("other");
    dir.write("sets/a.txt", kEightCards);
    fs::create_directory_symlink(sets, dir.path() / "linked");
    fs::create_hard_link(sets / "a.txt", other / "hard.txt");
    fs::create_symlink(sets / "a.txt", other / "soft.txt");
    dir.write("other/own.txt", kEightCards);

    EXPECT_EQ(names(plainFilesIn({sets, dir.path() / "linked", sets / ".", other, sets}, ".txt")),
              (std::vector<std::string>{"sets/a.txt", "other/own.txt"}));
}

// A folder that cannot be listed is passed over, and the next ones listed.
TEST(FolderFiles, PassesOverFoldersThatCannotBeListed)
{
    struct Case {
        const char* name;
        std::function<fs::path(const TempDir&)> make;
    } cases[] = {
        {"missing", [](const TempDir& dir) { return dir.path() / "missing"; }},
        {"file", [](const TempDir& dir) { return dir.write("file", kEightCards); }},
        {"namedPipe",
         [](const TempDir& dir) {
             mkfifo((dir.path() / "pipe").c_str(), 0600);
             return dir.path() / "pipe";
         }},
        {"empty", [](const TempDir&) { return fs::path(); }},
    };
    for (const Case& c : cases) {
        TempDir dir;
        const fs::path sets = dir.folder("sets");
        dir.write("sets/a.txt", kEightCards);
        EXPECT_EQ(names(plainFilesIn({c.make(dir), sets}, ".txt")), std::vector<std::string>{"sets/a.txt"}) << c.name;
    }
}

TEST(FolderFiles, PassesOverAFolderNobodyMayRead)
{
    TempDir dir;
    chmod(dir.path().c_str(), 0755);
    const fs::path locked = dir.folder("locked");
    const fs::path sets = dir.folder("sets");
    dir.write("locked/a.txt", kEightCards);
    dir.write("sets/b.txt", kEightCards);
    chmod(locked.c_str(), 0);
    chmod(sets.c_str(), 0755);
    chmod((sets / "b.txt").c_str(), 0644);
    EXPECT_TRUE(testing::holdsForNobody(
        [&] { return names(plainFilesIn({locked, sets}, ".txt")) == std::vector<std::string>{"sets/b.txt"}; }));
    chmod(locked.c_str(), 0755);
}

// Opening a named pipe for reading waits for a writer for ever: such files
// are never listed, nor devices.
TEST(FolderFiles, ListsNoPipesNorDevices)
{
    TempDir dir;
    const fs::path sets = dir.folder("sets");
    mkfifo((sets / "pipe.txt").c_str(), 0600);
    fs::create_symlink("/dev/zero", sets / "zero.txt");
    fs::create_symlink(sets / "missing", sets / "dangling.txt");
    dir.write("sets/set.txt", kEightCards);
    EXPECT_EQ(names(plainFilesIn({sets}, ".txt")), std::vector<std::string>{"sets/set.txt"});
}

}  // namespace
}  // namespace numorika
