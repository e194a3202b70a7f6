// Reading text files one character at a time, in code page 932 or UTF-8,
// through glibc's iconv.
#pragma once

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numorika {

enum class TextEncoding { Cp932, Utf8 };

// "cp932" or "utf-8".
const char* encodingName(TextEncoding encoding);

// Appends one character to UTF-8 text.
void appendUtf8(std::string& text, char32_t c);

// UTF-8 text converted to code page 932, or nothing when a character has no
// place in that code page.
std::optional<std::string> encodeCp932(std::string_view utf8);

// Whether code page 932 holds the UTF-8 text exactly: every character has a
// place in it and reads back as itself. Some characters go only one way:
// the wave dash 〜 is written as the bytes that read back as the full-width
// tilde ～.
bool cp932Holds(std::string_view utf8);

// How a text file is to be read: UTF-8 when it begins with the UTF-8
// byte-order mark, or when all its bytes are valid UTF-8 and at least one of
// them is not ASCII; code page 932 otherwise. Nothing when it cannot be
// opened (only plain files can).
std::optional<TextEncoding> detectEncoding(const std::filesystem::path& path);

// Hands out the characters of a text file one by one, a double-byte
// character counting as one. A UTF-8 byte-order mark at the start is skipped.
class TextFileReader {
public:
    enum class Status { Character, EndOfFile, InvalidText };

    TextFileReader(const std::filesystem::path& path, TextEncoding encoding);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    bool isOpen() const { return isOpen_; }

    // The next character. Bytes that are not valid text in the encoding, a
    // character cut off at the end of the file, and the NUL character all
    // give InvalidText.
    Status read(char32_t& c);

private:
    bool decodeMore();

    std::ifstream file_;
    bool isOpen_ = false;
    void* converter_;
    std::vector<char> bytes_;
    std::size_t bytesKept_ = 0;
    std::u32string chars_;
    std::size_t nextChar_ = 0;
    bool invalidAhead_ = false;
    bool atStart_ = true;
};

}  // namespace numorika
