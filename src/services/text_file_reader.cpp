#include "services/text_file_reader.h"

#include <bit>
#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace numorika {
namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr char32_t kByteOrderMark = 0xFEFF;

iconv_t openDecoder(TextEncoding encoding)
{
    // "CP932", not "SHIFT_JIS": glibc's Shift_JIS turns 0x5C into a yen sign
    // and 0x8160 into U+301C, and rejects the NEC and IBM extensions.
    // Decoded straight into char32_t, in the machine's own byte order.
    const char* utf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
    return iconv_open(utf32, encoding == TextEncoding::Cp932 ? "CP932" : "UTF-8");
}

// The text converted between two of iconv's encodings, or nothing when a
// character has no place in the second one.
std::optional<std::string> convert(std::string_view text, const char* from, const char* to)
{
    iconv_t cd = iconv_open(to, from);
    // Neither way more than triples the bytes: one byte of a half-width kana
    // in code page 932 is the most that grows, to three bytes of UTF-8.
    std::string out(text.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const bool ok = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    if (!ok)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

const char* encodingName(TextEncoding encoding)
{
    return encoding == TextEncoding::Cp932 ? "cp932" : "utf-8";
}

void appendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

std::optional<std::string> encodeCp932(std::string_view utf8)
{
    return convert(utf8, "UTF-8", "CP932");
}

bool cp932Holds(std::string_view utf8)
{
    const std::optional<std::string> bytes = encodeCp932(utf8);
    return bytes && convert(*bytes, "CP932", "UTF-8") == utf8;
}

std::optional<TextEncoding> detectEncoding(const std::filesystem::path& path)
{
    TextFileReader utf8(path, TextEncoding::Utf8);
    if (!utf8.isOpen())
        return std::nullopt;
    std::ifstream head(path, std::ios::binary);
    char bom[3] = {};
    head.read(bom, 3);
    if (head.gcount() == 3 && std::memcmp(bom, "\xEF\xBB\xBF", 3) == 0)
        return TextEncoding::Utf8;

    bool sawNonAscii = false;
    char32_t c;
    for (;;) {
        switch (utf8.read(c)) {
        case TextFileReader::Status::Character:
            sawNonAscii = sawNonAscii || c >= 0x80;
            break;
        case TextFileReader::Status::EndOfFile:
            return sawNonAscii ? TextEncoding::Utf8 : TextEncoding::Cp932;
        case TextFileReader::Status::InvalidText:
            return TextEncoding::Cp932;
        }
    }
}

TextFileReader::TextFileReader(const std::filesystem::path& path, TextEncoding encoding)
    : converter_(openDecoder(encoding))
{
    // Only plain files: a folder reads as nothing, and a named pipe or a
    // device could keep the game waiting for ever.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return;
    file_.open(path, std::ios::binary);
    isOpen_ = file_.is_open();
}

TextFileReader::~TextFileReader()
{
    iconv_close(static_cast<iconv_t>(converter_));
}

TextFileReader::Status TextFileReader::read(char32_t& c)
{
    while (nextChar_ == chars_.size()) {
        if (invalidAhead_)
            return Status::InvalidText;
        if (!decodeMore())
            return Status::EndOfFile;
    }
    c = chars_[nextChar_++];
    if (c == 0)
        return Status::InvalidText;
    if (atStart_) {
        atStart_ = false;
        if (c == kByteOrderMark)
            return read(c);
    }
    return Status::Character;
}

// Decodes the next chunk of the file into chars_. Returns false at the end
// of a file that ended cleanly.
bool TextFileReader::decodeMore()
{
    if (!isOpen_)
        return false;
    bytes_.resize(bytesKept_ + kChunkBytes);
    file_.read(bytes_.data() + bytesKept_, kChunkBytes);
    const std::size_t available = bytesKept_ + std::size_t(file_.gcount());
    if (file_.bad() || (available == 0 && file_.eof()))
        return false;

    // Every character takes at least one byte, so as many characters as
    // bytes always suffice.
    chars_.resize(available);
    char* in = bytes_.data();
    std::size_t inLeft = available;
    char* out = reinterpret_cast<char*>(chars_.data());
    std::size_t outLeft = chars_.size() * sizeof(char32_t);
    const bool failed = iconv(static_cast<iconv_t>(converter_), &in, &inLeft, &out, &outLeft) == std::size_t(-1);
    const int error = errno;
    chars_.resize(chars_.size() - outLeft / sizeof(char32_t));
    nextChar_ = 0;

    const bool cutOffAtEnd = failed && error == EINVAL && file_.eof();
    if (failed && (error != EINVAL || cutOffAtEnd))
        invalidAhead_ = true;
    // Keep the first bytes of a character that continues in the next chunk.
    std::memmove(bytes_.data(), in, inLeft);
    bytesKept_ = inLeft;
    return true;
}

}  // namespace numorika
