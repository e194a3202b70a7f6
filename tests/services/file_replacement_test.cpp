// Writing a file anew: the new bytes go to a file beside the old one, reach
// the disk, and only then take the old file's place.
#include "services/file_replacement.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::contents;
using testing::filesIn;

// What a sync saw: the file it was asked to sync, and the file being
// replaced, at that moment.
struct SyncSeen {
    std::filesystem::path syncedFile;
    std::string syncedBytes;
    std::string replacedBytes;
};

// The file being replaced while a watching sync runs, and what it saw.
std::filesystem::path replacedFile;
std::vector<SyncSeen> syncsSeen;

int watchingSync(int fd)
{
    const std::filesystem::path synced = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd));
    syncsSeen.push_back({synced, contents(synced), contents(replacedFile)});
    return fsync(fd);
}

int failingSync(int)
{
    errno = EIO;
    return -1;
}

TEST(ReplaceFile, TheNewFileIsMadeBesideTheOldOneAndSyncedBeforeItTakesItsPlace)
{
    testing::TempDir dir;
    replacedFile = dir.write("set.txt", "old");
    syncsSeen.clear();
    EXPECT_FALSE(replaceFile(replacedFile, "new", watchingSync));
    ASSERT_EQ(syncsSeen.size(), 1u);
    EXPECT_EQ(syncsSeen[0].syncedFile.parent_path(), std::filesystem::canonical(dir.path()));
    EXPECT_EQ(syncsSeen[0].syncedBytes, "new");
    EXPECT_EQ(syncsSeen[0].replacedBytes, "old");
    EXPECT_EQ(contents(replacedFile), "new");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

// A sync that fails means the bytes may never reach the disk: the old file
// must stay.
TEST(ReplaceFile, AFailedSyncFailsTheSaveAndLeavesTheOldFileAlone)
{
    testing::TempDir dir;
    const auto path = dir.write("set.txt", "old");
    EXPECT_EQ(replaceFile(path, "new", failingSync), std::errc::io_error);
    EXPECT_EQ(contents(path), "old");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

std::optional<dev_t> deviceOf(const std::filesystem::path& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) != 0)
        return std::nullopt;
    return status.st_dev;
}

// A file can only be renamed within its file system.
TEST(ReplaceFile, WorksInAFolderOnAnotherFileSystemThanTheTemporaryFolder)
{
    const std::filesystem::path memory = "/dev/shm";
    const auto device = deviceOf(memory);
    if (!device || device == deviceOf(std::filesystem::temp_directory_path()))
        GTEST_SKIP() << "no /dev/shm on a file system of its own";
    testing::TempDir dir(memory);
    const auto path = dir.write("set.txt", "old");
    EXPECT_FALSE(replaceFile(path, "new"));
    EXPECT_EQ(contents(path), "new");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

}  // namespace
}  // namespace numorika
