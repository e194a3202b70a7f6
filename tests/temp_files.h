// Scratch files for tests, removed with the fixture.
#pragma once

#include "services/text_file_reader.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>

namespace numorika::testing {

// Makes a new folder of its own under the system's temporary folder and deletes it, with all its
// contents, when the fixture is destroyed. Copying is disabled, so one folder has exactly one
// owner to remove it.
class TempDir {
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "numorika-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, so pattern then holds the created folder's path.
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    ~TempDir() { std::filesystem::remove_all(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // Writes bytes as they are.
    std::filesystem::path write(const std::string& name, std::string_view bytes) const
    {
        const std::filesystem::path file = path_ / name;
        // Binary mode writes the bytes without changing line ends. The temporary stream closes at
        // the end of the statement, so the file is complete when returned.
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // Writes UTF-8 text converted to code page 932.
    std::filesystem::path writeCp932(const std::string& name, std::string_view utf8) const
    {
        const auto bytes = encodeCp932(utf8);
        // encodeCp932 gives no bytes when some character has no code page 932 form.
        if (!bytes)
            throw std::runtime_error("not representable in code page 932");
        return write(name, *bytes);
    }

private:
    std::filesystem::path path_;
};

}  // namespace numorika::testing
