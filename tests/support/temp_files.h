// Scratch files for tests, removed with the fixture, and ways to look at
// them from another folder or as another user.
#pragma once

#include "services/text_file_reader.h"

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace numorika::testing {

class TempDir {
public:
    // A new folder in folder `in`.
    explicit TempDir(const std::filesystem::path& in = std::filesystem::temp_directory_path())
    {
        std::string pattern = (in / "numorika-test-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A new folder of that name in it.
    std::filesystem::path folder(const std::string& name) const
    {
        std::filesystem::create_directory(path_ / name);
        return path_ / name;
    }

    // Writes bytes as they are.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / name;
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Writes UTF-8 text converted to code page 932.
    std::filesystem::path writeCp932(const std::string& name, std::string_view utf8) const
    {
        const auto bytes = encodeCp932(utf8);
        if (!bytes)
            throw std::runtime_error("not representable in code page 932");
        return write(name, *bytes);
    }

private:
    std::filesystem::path path_;
};

// The bytes of the file at path; none when it cannot be read.
inline std::string contents(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// The names of the files in folder, sorted.
inline std::vector<std::string> filesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes dir the current directory while it lives, then goes back, even when
// dir has been removed in the meantime.
class InDirectory {
public:
    explicit InDirectory(const std::filesystem::path& dir) : before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~InDirectory() { std::filesystem::current_path(before_); }
    InDirectory(const InDirectory&) = delete;
    InDirectory& operator=(const InDirectory&) = delete;

private:
    std::filesystem::path before_;
};

// Whether check holds when run in a child process of its own, so that
// whatever it changes of the process (its user, its limits) leaves the test
// alone.
inline bool holdsInAChild(const std::function<bool()>& check)
{
    const pid_t child = fork();
    if (child == 0)
        _exit(check() ? 0 : 1);
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Whether check holds in a child process that has given its rights up to
// nobody's. Root reads any file, so files without read permission are
// tried there. The child's folders must be open to everyone.
inline bool holdsForNobody(const std::function<bool()>& check)
{
    return holdsInAChild([&check] {
        const bool dropped = geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0);
        return dropped && check();
    });
}

// Ways to keep a child process from saving, for tests of a failed save: call
// them in the child, before the save.

// Root writes anywhere, so it becomes nobody, who may not write the folder.
inline void readOnlyFolder(const std::filesystem::path& folder)
{
    chmod(folder.c_str(), 0555);
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
        _exit(2);
}

// Writes stop after a few bytes, as on a full disk.
inline void limitFileSize(const std::filesystem::path&)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{16, 16};
    setrlimit(RLIMIT_FSIZE, &limit);
}

// A way a save fails, and what the save is expected to tell of it.
template <typename Told>
struct SaveFailure {
    const char* name;
    std::function<void(const std::filesystem::path& folder)> inTheChild;  // what makes the save fail
    Told told;
    friend void PrintTo(const SaveFailure& c, std::ostream* os) { *os << c.name; }
};

// Whether save, run in a child kept from saving into folder as failure
// says, tells what failure expects.
template <typename Told>
bool failsAsExpected(const SaveFailure<Told>& failure, const std::filesystem::path& folder,
                     const std::function<bool(const Told&)>& save)
{
    return holdsInAChild([&] {
        failure.inTheChild(folder);
        return save(failure.told);
    });
}

}  // namespace numorika::testing
