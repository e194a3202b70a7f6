/*
 * Tests the reader that turns the bytes of a byte source into characters, one per call to read,
 * which answers Character until it stops with EndOfFile or InvalidText. Given no encoding, the
 * reader settles one from a byte-order mark at the very start or from the first character beyond
 * ASCII, and ASCII alone counts as code page 932. Each case is read again through memory sources
 * of several chunk sizes, so a character split between chunks must still come out whole. The tests
 * also cover a file source's opening and rewinding, writing text back into each encoding, and the
 * converter's results for whole, cut-off and invalid input.
 */
#include "services/iconv_converter.h"
#include "services/text_file_reader.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

using Status = TextFileReader::Status;

// What a whole read gathers: the characters in order, the status that ended the reading, and the
// encoding the reader held at that point.
struct Decoded {
    std::u32string chars;
    Status last;
    TextEncoding encoding;
};

// Reads until read answers anything but Character; with no encoding given, the reader settles one
// itself.
Decoded readAll(ByteSource& source, std::optional<TextEncoding> encoding = std::nullopt)
{
    TextFileReader reader(source, encoding);
    Decoded decoded;
    char32_t c;
    // The loop's status is kept in last, so a case that ends in InvalidText still checks every
    // character read before the bad bytes.
    while ((decoded.last = reader.read(c)) == Status::Character)
        decoded.chars += c;
    // Asked only after the last read, so it is the encoding the reader settled on, not the one it
    // started with.
    decoded.encoding = reader.encoding();
    return decoded;
}

// Small chunks split every character of a few bytes at each of its bytes,
// and the whole text in one chunk splits none.
constexpr std::size_t kChunkSizes[] = {1, 2, 3, 4, 5, FileByteSource::kDefaultChunkBytes};

// A case whose encoding is handed to the reader, so only decoding is checked, not settling.
struct DecodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::u32string chars;  // what is read before the last status
    Status last;
    // Prints only the name, so a failure names its case instead of dumping raw bytes.
    friend void PrintTo(const DecodingCase& c, std::ostream* os) { *os << c.name; }
};

class Decoding : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(Decoding, ReadsCharactersNotBytesInAnyChunks)
{
    const DecodingCase& c = GetParam();
    // Each chunk size gets a source of its own, because reading uses up what a source holds.
    for (std::size_t chunkBytes : kChunkSizes) {
        SCOPED_TRACE(chunkBytes);
        MemoryByteSource source(c.bytes, chunkBytes);
        const Decoded decoded = readAll(source, c.encoding);
        EXPECT_EQ(decoded.chars, c.chars);
        EXPECT_EQ(decoded.last, c.last);
    }
}

// Each test is named after its case's name.
INSTANTIATE_TEST_SUITE_P(
    TextFileReader, Decoding,
    ::testing::Values(
        DecodingCase{"WaveDash", "\x81\x60", TextEncoding::Cp932, U"\uFF5E", Status::EndOfFile},
        DecodingCase{"NecCircledOne", "\x87\x40", TextEncoding::Cp932, U"①", Status::EndOfFile},
        DecodingCase{"IbmExtensions", "\xFA\x40\xED\x40", TextEncoding::Cp932, U"\u2170\u7E8A", Status::EndOfFile},
        DecodingCase{"BackslashAndTildeStayAscii", "\\~", TextEncoding::Cp932, U"\\~", Status::EndOfFile},
        DecodingCase{"HalfWidthKatakana", "\xB1\xDD", TextEncoding::Cp932, U"ｱﾝ", Status::EndOfFile},
        DecodingCase{"DoubleByteCountsAsOne", "\x82\xA0,", TextEncoding::Cp932, U"あ,", Status::EndOfFile},
        DecodingCase{"InvalidTrailByte", "a\x81\x20", TextEncoding::Cp932, U"a", Status::InvalidText},
        DecodingCase{"UndefinedByte", "a\x80", TextEncoding::Cp932, U"a", Status::InvalidText},
        DecodingCase{"LeadByteCutOffAtEnd", "a\x82", TextEncoding::Cp932, U"a", Status::InvalidText},
        DecodingCase{"NulByte", std::string("a\0b", 3), TextEncoding::Cp932, U"a", Status::InvalidText},
        DecodingCase{"Utf8", "あ、", TextEncoding::Utf8, U"あ、", Status::EndOfFile},
        DecodingCase{"Utf8ByteOrderMarkSkipped", "\xEF\xBB\xBF" "a,", TextEncoding::Utf8, U"a,", Status::EndOfFile},
        DecodingCase{"Utf8CutOffAtEnd", "a\xE3\x81", TextEncoding::Utf8, U"a", Status::InvalidText},
        DecodingCase{"EmptyFile", "", TextEncoding::Cp932, U"", Status::EndOfFile}),
    [](const auto& info) { return std::string(info.param.name); });

// A case read with no encoding given; settled is the encoding the reader should hold once it
// stops.
struct SettlingCase {
    const char* name;
    std::string bytes;
    TextEncoding settled;
    std::u32string chars;  // what is read before the last status
    Status last;
    friend void PrintTo(const SettlingCase& c, std::ostream* os) { *os << c.name; }
};

class SettlesEncoding : public ::testing::TestWithParam<SettlingCase> {};

TEST_P(SettlesEncoding, AtTheFirstCharacterBeyondAsciiInAnyChunks)
{
    const SettlingCase& c = GetParam();
    for (std::size_t chunkBytes : kChunkSizes) {
        SCOPED_TRACE(chunkBytes);
        MemoryByteSource source(c.bytes, chunkBytes);
        // No encoding is passed, so the reader must choose one from the bytes themselves.
        const Decoded decoded = readAll(source);
        EXPECT_EQ(decoded.encoding, c.settled);
        EXPECT_EQ(decoded.chars, c.chars);
        EXPECT_EQ(decoded.last, c.last);
    }
}

// A cut-off or otherwise odd first character beyond ASCII can settle code page 932, and once
// settled the encoding never changes, so later bytes of the other encoding come out as other
// characters or as InvalidText.
INSTANTIATE_TEST_SUITE_P(
    TextFileReader, SettlesEncoding,
    ::testing::Values(
        SettlingCase{"AsciiAloneIsCp932", "a,~\\", TextEncoding::Cp932, U"a,~\\", Status::EndOfFile},
        SettlingCase{"ByteOrderMarkSkipped", "\xEF\xBB\xBF" "a,", TextEncoding::Utf8, U"a,", Status::EndOfFile},
        SettlingCase{"ByteOrderMarkInsideIsACharacter", "a\xEF\xBB\xBF", TextEncoding::Utf8, U"a\uFEFF",
                     Status::EndOfFile},
        SettlingCase{"KanaAfterAscii", "ab,いぬ", TextEncoding::Utf8, U"ab,いぬ", Status::EndOfFile},
        SettlingCase{"FourByteCharacter", "a😀,", TextEncoding::Utf8, U"a😀,", Status::EndOfFile},
        // "ﾈｺ" in code page 932 is "Ⱥ" in UTF-8.
        SettlingCase{"HalfWidthKatakana", "\xC8\xBA,", TextEncoding::Cp932, U"ﾈｺ,", Status::EndOfFile},
        // "é" in UTF-8: the first character beyond ASCII decides, not the kana after it.
        SettlingCase{"TwoByteUtf8BeforeKana", "\xC3\xA9,あ", TextEncoding::Cp932, U"ﾃｩ,縺", Status::InvalidText},
        SettlingCase{"ThreeByteLeadCutOff", "a\xE3\x81", TextEncoding::Cp932, U"a縺", Status::EndOfFile},
        SettlingCase{"Cp932AfterUtf8IsInvalid", "あ\x82\xA2", TextEncoding::Utf8, U"あ", Status::InvalidText},
        SettlingCase{"Cp932Kanji", "\x8C\xA2\x81\x41", TextEncoding::Cp932, U"犬、", Status::EndOfFile},
        // Windows Notepad's "Unicode": UTF-16 after its byte-order mark, in
        // either byte order; a character beyond U+FFFF takes four bytes.
        SettlingCase{"Utf16LeByteOrderMark", std::string("\xFF\xFE" "D0\x01\x30\x3D\xD8\x00\xDE" "a\0", 12),
                     TextEncoding::Utf16Le, U"い、😀a", Status::EndOfFile},
        SettlingCase{"Utf16BeByteOrderMark", std::string("\xFE\xFF" "0D0\x01\xD8\x3D\xDE\x00\0a", 12),
                     TextEncoding::Utf16Be, U"い、😀a", Status::EndOfFile},
        SettlingCase{"Utf16OddByteAtTheEnd", std::string("\xFF\xFE" "a\0b", 5), TextEncoding::Utf16Le, U"a",
                     Status::InvalidText},
        SettlingCase{"Utf16Nul", std::string("\xFF\xFE" "a\0\0\0b\0", 8), TextEncoding::Utf16Le, U"a",
                     Status::InvalidText},
        SettlingCase{"Utf16HighSurrogateAlone", std::string("\xFF\xFE" "\x3D\xD8" "a\0", 6), TextEncoding::Utf16Le,
                     U"", Status::InvalidText},
        // Only the very first bytes can be the mark.
        SettlingCase{"Utf16MarkAfterAsciiIsNoMark", std::string("a\xFF\xFE" "b\0", 5), TextEncoding::Cp932, U"a",
                     Status::InvalidText}),
    [](const auto& info) { return std::string(info.param.name); });

// Settling happens at the first character beyond ASCII and not before it.
TEST(TextFileReader, SettlesTheEncodingOnlyWhenACharacterBeyondAsciiIsRead)
{
    MemoryByteSource source("a,いぬ", FileByteSource::kDefaultChunkBytes);
    TextFileReader reader(source);
    char32_t c;
    ASSERT_EQ(reader.read(c), Status::Character);
    ASSERT_EQ(reader.read(c), Status::Character);
    // Two ASCII characters read so far, so the reader still holds the default.
    EXPECT_EQ(reader.encoding(), TextEncoding::Cp932);
    ASSERT_EQ(reader.read(c), Status::Character);
    EXPECT_EQ(c, U'い');
    // The first kana settles UTF-8.
    EXPECT_EQ(reader.encoding(), TextEncoding::Utf8);
}

// Reads a real file with its default chunk size instead of a memory source.
TEST(TextFileReader, DoubleByteCharacterAcrossAFileChunkBoundary)
{
    const std::size_t chunk = FileByteSource::kDefaultChunkBytes;
    // With a chunk of N bytes, bytes 0 to N-2 are 'a', the lead byte 0x82 falls at N-1 and its
    // trail byte at N, the first byte of the second chunk.
    const std::string bytes = std::string(chunk - 1, 'a') + "\x82\xA0" + "\x82\xA2";
    testing::TempDir dir;
    FileByteSource file(dir.write("f.txt", bytes));
    const Decoded decoded = readAll(file);
    ASSERT_EQ(decoded.last, Status::EndOfFile);
    EXPECT_EQ(decoded.chars, std::u32string(chunk - 1, U'a') + U"あい");
    EXPECT_EQ(decoded.encoding, TextEncoding::Cp932);
}

TEST(FileByteSource, RewindsAfterTheEnd)
{
    testing::TempDir dir;
    // A chunk of 2 bytes means "abcde" takes three reads from the file, the last of them only one
    // byte long.
    FileByteSource file(dir.write("f.txt", "abcde"), 2);
    EXPECT_EQ(readAll(file).chars, U"abcde");
    // Reading starts again from the first byte; readAll builds a new reader on the same source.
    file.rewind();
    EXPECT_EQ(readAll(file).chars, U"abcde");
}

TEST(FileByteSource, MissingFileAndFolderDoNotOpen)
{
    testing::TempDir dir;
    // A path that names a folder fails to open just as a missing file does.
    EXPECT_FALSE(FileByteSource(dir.path() / "missing.txt").isOpen());
    EXPECT_FALSE(FileByteSource(dir.path()).isOpen());
}

TEST(EncodeCp932, RefusesCharactersWithoutACodePoint)
{
    // Each of the three characters takes two bytes in code page 932.
    EXPECT_EQ(encodeCp932("あ①～"), std::string("\x82\xA0\x87\x40\x81\x60"));
    EXPECT_EQ(encodeCp932("😀"), std::nullopt);
}

// Text written in an encoding after its byte-order mark is read back as
// itself, in that encoding; code page 932 has no mark and refuses what it
// has no place for.
TEST(EncodeText, ReadsBackAfterItsByteOrderMarkInEachEncoding)
{
    const std::string text = "いぬ、犬、a";
    for (TextEncoding encoding :
         {TextEncoding::Cp932, TextEncoding::Utf8, TextEncoding::Utf16Le, TextEncoding::Utf16Be}) {
        SCOPED_TRACE(encodingName(encoding));
        // byteOrderMark is prepended for every encoding, code page 932 included; value() would
        // throw if encodeText refused any character of the text.
        const std::string bytes = std::string(byteOrderMark(encoding)) + encodeText(text, encoding).value();
        // Chunks of 3 split the mark and the two-byte units, so settling must work across chunk
        // boundaries.
        MemoryByteSource source(bytes, 3);
        const Decoded decoded = readAll(source);
        EXPECT_EQ(decoded.encoding, encoding);
        EXPECT_EQ(decoded.chars, U"いぬ、犬、a");
        EXPECT_EQ(decoded.last, Status::EndOfFile);
    }
    // encodeText writes no byte-order mark of its own: big-endian 'a' is a zero byte followed by
    // 'a'.
    EXPECT_EQ(encodeText("a", TextEncoding::Utf16Be), std::string("\0a", 2));
    // A character beyond U+FFFF becomes a surrogate pair, each half with its low byte first.
    EXPECT_EQ(encodeText("😀", TextEncoding::Utf16Le), std::string("\x3D\xD8\x00\xDE", 4));
    EXPECT_EQ(encodeText("😀", TextEncoding::Cp932), std::nullopt);
}

// What one call of the converter makes of bytes, into room for four
// characters.
IconvConverter::Result convertOnce(const char* to, const char* from, std::string bytes)
{
    // The converter is built from the target encoding name first, then the source encoding name.
    IconvConverter converter(to, from);
    EXPECT_TRUE(converter.isOpen());
    // 16 bytes of output: room for four characters of up to four bytes each.
    std::string out(16, '\0');
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    // A single call; bytes left unconverted show up in the result instead of being retried.
    return converter.convert(in, inLeft, outPtr, outLeft);
}

TEST(IconvConverter, TellsDoneCutOffAndInvalidApart)
{
    // The whole double-byte character converts, so the call answers Done.
    EXPECT_EQ(convertOnce("UTF-8", "CP932", "\x82\xA0"), IconvConverter::Result::Done);
    // Input ends after a lead byte, so more bytes could still complete it: CutOff.
    EXPECT_EQ(convertOnce("UTF-8", "CP932", "a\x82"), IconvConverter::Result::CutOff);
    // A byte no character can start with is Invalid, as is a character the target encoding has no
    // place for.
    EXPECT_EQ(convertOnce("UTF-8", "CP932", "a\x80"), IconvConverter::Result::Invalid);
    EXPECT_EQ(convertOnce("CP932", "UTF-8", "😀"), IconvConverter::Result::Invalid);
}

// An encoding this system cannot convert is no converter at all, which the
// reader tells apart from text that is not valid.
TEST(IconvConverter, UnknownEncodingDoesNotOpen)
{
    // An encoding the system does not know fails at opening instead of at each conversion.
    EXPECT_FALSE(IconvConverter("UTF-8", "NO-SUCH-ENCODING").isOpen());
    EXPECT_TRUE(IconvConverter("UTF-8", "CP932").isOpen());
}

}  // namespace
}  // namespace numorika
