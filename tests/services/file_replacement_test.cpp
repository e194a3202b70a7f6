// Writing a file anew: the new bytes go to a file beside the old one, reach
// the disk, and only then take the old file's place.
#include "services/file_replacement.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::contents;
using testing::filesIn;
using testing::limitFileSize;
using testing::readOnlyFolder;

// What a sync saw: the file it was asked to sync, and the file being
// replaced, at that moment.
struct SyncSeen {
    std::filesystem::path syncedFile;
    std::string syncedBytes;
    std::string replacedBytes;
};

// While set, every sync of a plain file is shown to it; it answers in the
// sync's place (-1 with errno for a failure), or with nothing to let the
// system's own sync run.
std::function<std::optional<int>(int fd)> syncWatcher;

// Where the file open as fd lies. Qt makes its new file without a name
// where the system can (O_TMPFILE), and names it only as it renames it over
// the old one: the folder is still the one it was made in.
std::filesystem::path fileOf(int fd)
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(fd), error);
}

bool isPlainFile(int fd)
{
    struct stat status;
    return fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
}

// The bytes of the file open as fd, named or not.
std::string contentsOf(int fd)
{
    std::string bytes;
    char buffer[4096];
    for (ssize_t got; (got = pread(fd, buffer, sizeof buffer, off_t(bytes.size()))) > 0;)
        bytes.append(buffer, std::size_t(got));
    return bytes;
}

template <typename Sync>
int watchedSync(const char* name, int fd)
{
    if (syncWatcher && isPlainFile(fd))
        if (const std::optional<int> answer = syncWatcher(fd))
            return *answer;
    static const auto systemSync = reinterpret_cast<Sync>(dlsym(RTLD_NEXT, name));
    return systemSync(fd);
}

}  // namespace
}  // namespace numorika

// The syncs of the whole test program go through here, Qt's among them: the
// test sees every sync the save asks of the system, however it asks.
extern "C" int fsync(int fd)
{
    return numorika::watchedSync<int (*)(int)>("fsync", fd);
}
extern "C" int fdatasync(int fd)
{
    return numorika::watchedSync<int (*)(int)>("fdatasync", fd);
}

namespace numorika {
namespace {

// Watches syncs while it lives.
class WatchingSyncs {
public:
    explicit WatchingSyncs(std::function<std::optional<int>(int fd)> watcher) { syncWatcher = std::move(watcher); }
    ~WatchingSyncs() { syncWatcher = nullptr; }
    WatchingSyncs(const WatchingSyncs&) = delete;
    WatchingSyncs& operator=(const WatchingSyncs&) = delete;
};

TEST(ReplaceFile, TheNewFileIsMadeBesideTheOldOneAndSyncedBeforeItTakesItsPlace)
{
    testing::TempDir dir;
    const auto replaced = dir.write("set.txt", "old");
    std::vector<SyncSeen> syncsSeen;
    {
        const WatchingSyncs watching([&](int fd) -> std::optional<int> {
            syncsSeen.push_back({fileOf(fd), contentsOf(fd), contents(replaced)});
            return std::nullopt;
        });
        EXPECT_FALSE(replaceFile(replaced, "new"));
    }
    ASSERT_FALSE(syncsSeen.empty());
    for (const SyncSeen& seen : syncsSeen) {
        EXPECT_EQ(seen.syncedFile.parent_path(), std::filesystem::canonical(dir.path()));
        EXPECT_EQ(seen.syncedBytes, "new");
        EXPECT_EQ(seen.replacedBytes, "old");
    }
    EXPECT_EQ(contents(replaced), "new");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

// A sync that fails means the bytes may never reach the disk: the old file
// must stay.
TEST(ReplaceFile, AFailedSyncFailsTheSaveAndLeavesTheOldFileAlone)
{
    testing::TempDir dir;
    const auto path = dir.write("set.txt", "old");
    std::error_code error;
    {
        const WatchingSyncs failing([](int) -> std::optional<int> {
            errno = EIO;
            return -1;
        });
        error = replaceFile(path, "new");
    }
    EXPECT_EQ(error, std::errc::io_error);
    EXPECT_EQ(contents(path), "old");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

using FailureCase = testing::SaveFailure<std::errc>;

class FailedReplacement : public ::testing::TestWithParam<FailureCase> {};

// The save runs in a child process, limited as the case says, so that the
// limit leaves the test alone; the child tells by its exit code whether the
// error named what failed.
TEST_P(FailedReplacement, LeavesTheOldFileAloneAndNothingBesideAndSaysWhy)
{
    testing::TempDir dir;
    const auto path = dir.write("set.txt", "old");
    chmod(dir.path().c_str(), 0755);
    chmod(path.c_str(), 0644);
    EXPECT_TRUE(testing::failsAsExpected<std::errc>(GetParam(), dir.path(), [&](const std::errc& error) {
        return replaceFile(path, std::string(4096, 'x')) == error;
    })) << "another error, or none";
    EXPECT_EQ(contents(path), "old");
    EXPECT_THAT(filesIn(dir.path()), ElementsAre("set.txt"));
}

INSTANTIATE_TEST_SUITE_P(ReplaceFile, FailedReplacement,
                         ::testing::Values(FailureCase{"ReadOnlyFolder", readOnlyFolder, std::errc::permission_denied},
                                           FailureCase{"DiskFull", limitFileSize, std::errc::file_too_large}),
                         [](const auto& info) { return std::string(info.param.name); });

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
