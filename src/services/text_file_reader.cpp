#include "services/text_file_reader.h"

#include "services/iconv_converter.h"

#include <algorithm>
#include <bit>

namespace numorika {
namespace {

constexpr char32_t kByteOrderMark = 0xFEFF;
constexpr std::size_t kLongestUtf8Bytes = 4;

// iconv's name of the encoding. "CP932", not "SHIFT_JIS": glibc's Shift_JIS
// turns 0x5C into a yen sign and 0x8160 into U+301C, and rejects the NEC
// and IBM extensions. The UTF-16 names of a given byte order read the
// byte-order mark as a character, which the reader skips.
const char* iconvName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp932: return "CP932";
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16Le: return "UTF-16LE";
    case TextEncoding::Utf16Be: return "UTF-16BE";
    }
    return "";
}

std::unique_ptr<IconvConverter> openDecoder(TextEncoding encoding)
{
    // Decoded straight into char32_t, in the machine's own byte order.
    const char* utf32 = std::endian::native == std::endian::little ? "UTF-32LE" : "UTF-32BE";
    return std::make_unique<IconvConverter>(utf32, iconvName(encoding));
}

// The UTF-16 encoding whose byte-order mark bytes begin with.
std::optional<TextEncoding> utf16ByItsMark(std::string_view bytes)
{
    for (TextEncoding utf16 : {TextEncoding::Utf16Le, TextEncoding::Utf16Be})
        if (bytes.starts_with(byteOrderMark(utf16)))
            return utf16;
    return std::nullopt;
}

bool isAscii(char byte)
{
    return static_cast<unsigned char>(byte) < 0x80;
}

// Whether bytes begin with a complete UTF-8 character of three or four bytes.
bool startsWithLongUtf8Character(std::string_view bytes)
{
    const std::unique_ptr<IconvConverter> utf8 = openDecoder(TextEncoding::Utf8);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = std::min(bytes.size(), kLongestUtf8Bytes);
    char32_t c = 0;
    char* out = reinterpret_cast<char*>(&c);
    std::size_t outLeft = sizeof c;
    utf8->convert(in, inLeft, out, outLeft);
    return outLeft == 0 && c >= 0x800;
}

// The text converted between two of iconv's encodings, or nothing when a
// character has no place in the second one.
std::optional<std::string> convert(std::string_view text, const char* from, const char* to)
{
    IconvConverter converter(to, from);
    if (!converter.isOpen())
        return std::nullopt;
    // No way more than triples the bytes: one byte of a half-width kana in
    // code page 932 is the most that grows, to three bytes of UTF-8; one
    // byte of ASCII in UTF-8 takes two in UTF-16.
    std::string out(text.size() * 3 + 1, '\0');
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    if (converter.convert(in, inLeft, outPtr, outLeft) != IconvConverter::Result::Done)
        return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

const char* encodingName(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp932: return "cp932";
    case TextEncoding::Utf8: return "utf-8";
    case TextEncoding::Utf16Le: return "utf-16le";
    case TextEncoding::Utf16Be: return "utf-16be";
    }
    return "";
}

std::string_view byteOrderMark(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Cp932: break;
    case TextEncoding::Utf8: return "\xEF\xBB\xBF";
    case TextEncoding::Utf16Le: return "\xFF\xFE";
    case TextEncoding::Utf16Be: return "\xFE\xFF";
    }
    return {};
}

std::optional<std::string> encodeText(std::string_view utf8, TextEncoding encoding)
{
    return convert(utf8, "UTF-8", iconvName(encoding));
}

std::optional<std::string> encodeCp932(std::string_view utf8)
{
    return encodeText(utf8, TextEncoding::Cp932);
}

bool cp932Holds(std::string_view utf8)
{
    const std::optional<std::string> bytes = encodeCp932(utf8);
    return bytes && convert(*bytes, "CP932", "UTF-8") == utf8;
}

FileByteSource::FileByteSource(const std::filesystem::path& path, std::size_t chunkBytes)
    : file_(openPlainFile(path)), chunk_(chunkBytes)
{
}

std::string_view FileByteSource::next()
{
    if (!file_ || std::ferror(file_.get()))
        return {};
    return {chunk_.data(), std::fread(chunk_.data(), 1, chunk_.size(), file_.get())};
}

void FileByteSource::rewind()
{
    if (file_)
        std::rewind(file_.get());
}

MemoryByteSource::MemoryByteSource(std::string_view bytes, std::size_t chunkBytes)
    : bytes_(bytes), chunkBytes_(chunkBytes)
{
}

std::string_view MemoryByteSource::next()
{
    const std::string_view chunk = bytes_.substr(offset_, chunkBytes_);
    offset_ += chunk.size();
    return chunk;
}

TextFileReader::TextFileReader(ByteSource& source, std::optional<TextEncoding> encoding)
    : source_(source), encoding_(encoding)
{
    if (encoding_)
        converter_ = openDecoder(*encoding_);
}

TextFileReader::~TextFileReader() = default;

TextFileReader::Status TextFileReader::read(char32_t& c)
{
    while (nextChar_ == chars_.size()) {
        if (converter_ && !converter_->isOpen())
            return Status::NoConverter;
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

// Adds the source's next chunk to bytes_. False at the end of the source.
bool TextFileReader::readChunk()
{
    if (!sourceEnded_) {
        const std::string_view chunk = source_.next();
        bytes_ += chunk;
        sourceEnded_ = chunk.empty();
    }
    return !sourceEnded_;
}

// Decodes more of the source into chars_. Returns false at the end of text
// that ended cleanly.
bool TextFileReader::decodeMore()
{
    chars_.clear();
    nextChar_ = 0;
    readChunk();
    if (bytes_.empty())
        return false;
    if (!encoding_ && isAscii(bytes_.front())) {
        takeAscii();
        return true;
    }
    if (!encoding_)
        settleEncoding();
    decode();
    return true;
}

// Hands out the ASCII at the front of bytes_ as it is. What follows waits
// until those characters have been read, so that the encoding is settled
// only when a character beyond ASCII is asked for.
void TextFileReader::takeAscii()
{
    const auto ascii = std::ranges::find_if_not(bytes_, isAscii);
    chars_.assign(bytes_.begin(), ascii);
    bytes_.erase(bytes_.begin(), ascii);
}

// Called with the first byte beyond ASCII at the front of bytes_. Reads on
// until bytes_ can hold the longest UTF-8 character, or the source ends.
// Only the text's first bytes can be a UTF-16 byte-order mark.
void TextFileReader::settleEncoding()
{
    while (bytes_.size() < kLongestUtf8Bytes && readChunk()) {
    }
    if (const auto utf16 = atStart_ ? utf16ByItsMark(bytes_) : std::nullopt)
        encoding_ = *utf16;
    else
        encoding_ = startsWithLongUtf8Character(bytes_) ? TextEncoding::Utf8 : TextEncoding::Cp932;
    converter_ = openDecoder(*encoding_);
}

void TextFileReader::decode()
{
    // Every character takes at least one byte, so as many characters as
    // bytes always suffice.
    chars_.resize(bytes_.size());
    char* in = bytes_.data();
    std::size_t inLeft = bytes_.size();
    char* out = reinterpret_cast<char*>(chars_.data());
    std::size_t outLeft = chars_.size() * sizeof(char32_t);
    const IconvConverter::Result result = converter_->convert(in, inLeft, out, outLeft);
    chars_.resize(chars_.size() - outLeft / sizeof(char32_t));

    // A character cut off by the end of a chunk is kept for the next one;
    // cut off by the end of the source, it is invalid.
    if (result == IconvConverter::Result::Invalid || (result == IconvConverter::Result::CutOff && sourceEnded_))
        invalidAhead_ = true;
    bytes_.erase(0, bytes_.size() - inLeft);
}

bool readsWhollyAs(ByteSource& source, TextEncoding encoding)
{
    source.rewind();
    TextFileReader reader(source, encoding);
    char32_t c;
    TextFileReader::Status status;
    while ((status = reader.read(c)) == TextFileReader::Status::Character) {
    }
    return status == TextFileReader::Status::EndOfFile;
}

}  // namespace numorika
