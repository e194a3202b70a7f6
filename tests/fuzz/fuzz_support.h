// What the fuzzers of the game's readers share: a check that aborts, which
// libFuzzer reports as a finding, and files to hand the bytes over in.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <unistd.h>

namespace numorika::fuzz {

inline void check(bool holds)
{
    if (!holds)
        std::abort();
}

// A folder of this fuzzing process's own, in $TMPDIR (which scripts/fuzz
// keeps in memory), removed at exit.
inline const std::filesystem::path& fuzzFolder()
{
    struct Folder {
        std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("numorika-fuzz-" + std::to_string(getpid()));
        Folder() { std::filesystem::create_directories(path); }
        ~Folder()
        {
            std::error_code error;
            std::filesystem::remove_all(path, error);
        }
    };
    static const Folder folder;
    return folder.path;
}

// Writes bytes as the whole file at path; returns path.
inline const std::filesystem::path& writeFile(const std::filesystem::path& path, std::string_view bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), std::streamsize(bytes.size()));
    file.close();
    check(file.good());
    return path;
}

// A file in the fuzzing process's folder, written again for each input.
class InputFile {
public:
    explicit InputFile(std::string_view name) : path_(fuzzFolder() / std::string(name)) {}

    const std::filesystem::path& write(std::string_view bytes) const { return writeFile(path_, bytes); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace numorika::fuzz
