// Reading text one character at a time, in code page 932, UTF-8 or UTF-16,
// through glibc's iconv, from a file or from memory.
#pragma once

#include "services/plain_file.h"

#include "services/unicode_text.h"

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace numorika {

// UTF-16 is what Windows Notepad writes as "Unicode", always with its
// byte-order mark, in either byte order.
enum class TextEncoding { Cp932, Utf8, Utf16Le, Utf16Be };

// "cp932", "utf-8", "utf-16le" or "utf-16be".
const char* encodingName(TextEncoding encoding);

// The byte-order mark a file in the encoding begins with when it is written:
// none for code page 932.
std::string_view byteOrderMark(TextEncoding encoding);

// UTF-8 text converted to the encoding, without a byte-order mark, or
// nothing when a character has no place in it.
std::optional<std::string> encodeText(std::string_view utf8, TextEncoding encoding);

// UTF-8 text converted to code page 932, or nothing when a character has no
// place in that code page.
std::optional<std::string> encodeCp932(std::string_view utf8);

// Whether code page 932 holds the UTF-8 text exactly: every character has a
// place in it and reads back as itself. Some characters go only one way:
// the wave dash 〜 is written as the bytes that read back as the full-width
// tilde ～.
bool cp932Holds(std::string_view utf8);

// Where a reader's bytes come from, a chunk at a time.
class ByteSource {
public:
    virtual ~ByteSource() = default;
    // The next chunk; empty at the end. Valid until the next call.
    virtual std::string_view next() = 0;
    // Starts again from the first byte.
    virtual void rewind() = 0;
};

// A file's bytes. Only plain files open: a folder reads as nothing, and a
// named pipe or a device could keep the game waiting for ever. A read error
// ends the bytes.
class FileByteSource final : public ByteSource {
public:
    static constexpr std::size_t kDefaultChunkBytes = 64 * 1024;

    explicit FileByteSource(const std::filesystem::path& path, std::size_t chunkBytes = kDefaultChunkBytes);
    bool isOpen() const { return file_ != nullptr; }
    std::string_view next() override;
    void rewind() override;

private:
    PlainFile file_;
    std::vector<char> chunk_;
};

// Bytes already in memory, handed out in chunks of a given size. The bytes
// must outlive the source.
class MemoryByteSource final : public ByteSource {
public:
    MemoryByteSource(std::string_view bytes, std::size_t chunkBytes);
    std::string_view next() override;
    void rewind() override { offset_ = 0; }

private:
    std::string_view bytes_;
    std::size_t chunkBytes_;
    std::size_t offset_ = 0;
};

// Hands out the characters of a text one by one, a double-byte character
// counting as one. A byte-order mark at the start is skipped.
//
// Unless the encoding is given, the text settles it, and nothing after the
// characters asked for has a say. A UTF-16 byte-order mark at the very start
// (FF FE or FE FF, bytes that begin no text in the other encodings) makes
// the text UTF-16 in that byte order. Otherwise ASCII reads the same in both
// encodings, so
// the encoding is chosen when the first character that is not ASCII is asked
// for, from the bytes of that character alone. It is UTF-8
// when that character is a complete UTF-8 character of three or four bytes
// (U+0800 and up: kana, kanji, full-width forms, the byte-order mark), and
// code page 932 otherwise. Hence:
//  - a text that begins with the byte-order mark, or whose first character
//    beyond ASCII is kana or kanji in UTF-8, is UTF-8;
//  - a text whose first character beyond ASCII takes two bytes in UTF-8 is
//    code page 932: half-width katakana in code page 932 ("ﾈｺ") can be the
//    same bytes as Latin letters in UTF-8 ("Ⱥ"), and the game's own code
//    page wins. This holds even when kana in UTF-8 come later ("café、カフェ"
//    in UTF-8 reads as code page 932, or is refused); a byte-order mark
//    makes such a text UTF-8;
//  - the rest is read in the encoding chosen, never again in the other:
//    bytes not valid in it give InvalidText;
//  - text of ASCII alone counts as code page 932.
class IconvConverter;

class TextFileReader {
public:
    // NoConverter: this system cannot decode the text's encoding at all.
    enum class Status { Character, EndOfFile, InvalidText, NoConverter };

    explicit TextFileReader(ByteSource& source, std::optional<TextEncoding> encoding = std::nullopt);
    ~TextFileReader();
    TextFileReader(const TextFileReader&) = delete;
    TextFileReader& operator=(const TextFileReader&) = delete;

    // The next character. Bytes that are not valid text in the encoding, a
    // character cut off at the end of the text, and the NUL character all
    // give InvalidText.
    Status read(char32_t& c);

    // Code page 932 as long as only ASCII has been read.
    TextEncoding encoding() const { return encoding_.value_or(TextEncoding::Cp932); }

private:
    bool readChunk();
    bool decodeMore();
    void takeAscii();
    void settleEncoding();
    void decode();

    ByteSource& source_;
    bool sourceEnded_ = false;
    std::optional<TextEncoding> encoding_;
    std::unique_ptr<IconvConverter> converter_;
    std::string bytes_;  // read from the source and not decoded yet
    std::u32string chars_;
    std::size_t nextChar_ = 0;
    bool invalidAhead_ = false;
    bool atStart_ = true;
};

// Whether every byte of source, from its start, is text in encoding: no
// invalid bytes, no character cut off at the end, no NUL.
bool readsWhollyAs(ByteSource& source, TextEncoding encoding);

}  // namespace numorika
