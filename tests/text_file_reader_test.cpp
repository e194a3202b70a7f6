/*
 * Checks that TextFileReader hands back one char32_t per decoded character for CP932 and UTF-8
 * files, then a final status that says why reading stopped. readAll drives read() until it returns
 * anything but Character, and every decoding case is checked against both the characters and that
 * final status. Further tests cover a character split across the reader's chunk boundary, files
 * that cannot open, detectEncoding's choice between UTF-8 and CP932, and encodeCp932 refusing
 * characters it cannot encode.
 */
#include "services/text_file_reader.h"
#include "temp_files.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

using Status = TextFileReader::Status;

// Everything read() produced, kept together with the status that ended the loop.
struct Decoded {
    std::u32string chars;
    Status last;
};

// Characters are appended only while read() reports Character, so any characters before an invalid
// byte are kept and the status that stopped the loop ends up in last.
Decoded readAll(const std::filesystem::path& path, TextEncoding encoding)
{
    TextFileReader reader(path, encoding);
    Decoded decoded;
    char32_t c;
    while ((decoded.last = reader.read(c)) == Status::Character)
        decoded.chars += c;
    return decoded;
}

struct DecodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::u32string chars;  // what is read before the last status
    Status last;
    // Lets gtest print a failing case by its name rather than as raw bytes.
    friend void PrintTo(const DecodingCase& c, std::ostream* os) { *os << c.name; }
};

class Decoding : public ::testing::TestWithParam<DecodingCase> {};

TEST_P(Decoding, ReadsCharactersNotBytes)
{
    const DecodingCase& c = GetParam();
    testing::TempDir dir;
    // dir.write returns the path of the file it wrote, which readAll opens.
    const Decoded decoded = readAll(dir.write("f.txt", c.bytes), c.encoding);
    EXPECT_EQ(decoded.chars, c.chars);
    EXPECT_EQ(decoded.last, c.last);
}

// The name generator uses each case's name, so every name must be unique and a valid test
// identifier.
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

TEST(TextFileReader, DoubleByteCharacterAcrossChunkBoundary)
{
    // The reader decodes in chunks of 64 KiB; a character split by a chunk
    // boundary must come out whole.
    const std::string bytes = std::string(64 * 1024 - 1, 'a') + "\x82\xA0" + "\x82\xA2";
    // 65535 'a' bytes put the first two-byte character at offsets 65535 and 65536, one byte on
    // each side of the 64 KiB boundary, and a second character follows it.
    testing::TempDir dir;
    const Decoded decoded = readAll(dir.write("f.txt", bytes), TextEncoding::Cp932);
    // ASSERT stops here, so the characters are compared only once the file was read to its end.
    ASSERT_EQ(decoded.last, Status::EndOfFile);
    EXPECT_EQ(decoded.chars, std::u32string(64 * 1024 - 1, U'a') + U"あい");
}

TEST(TextFileReader, MissingFileAndFolderDoNotOpen)
{
    testing::TempDir dir;
    // Neither a missing path nor a directory counts as open.
    EXPECT_FALSE(TextFileReader(dir.path() / "missing.txt", TextEncoding::Cp932).isOpen());
    EXPECT_FALSE(TextFileReader(dir.path(), TextEncoding::Cp932).isOpen());
}

TEST(EncodingDetection, PicksUtf8OnlyWhenTheBytesSaySo)
{
    testing::TempDir dir;
    EXPECT_EQ(detectEncoding(dir.write("bom.txt", "\xEF\xBB\xBF" "a,b,")), TextEncoding::Utf8);
    EXPECT_EQ(detectEncoding(dir.write("utf8.txt", "いぬ、犬、")), TextEncoding::Utf8);
    // Bytes that are all ASCII do not count as evidence of UTF-8, so CP932 is chosen.
    EXPECT_EQ(detectEncoding(dir.write("ascii.txt", "a,b,end,t,")), TextEncoding::Cp932);
    EXPECT_EQ(detectEncoding(dir.writeCp932("sjis.txt", "いぬ、犬、")), TextEncoding::Cp932);
    // Valid UTF-8 at first, code page 932 later on: not UTF-8.
    EXPECT_EQ(detectEncoding(dir.write("mixed.txt", "いぬ、" + *encodeCp932("犬、"))), TextEncoding::Cp932);
    // An unreadable path or a directory gives no encoding at all.
    EXPECT_EQ(detectEncoding(dir.path() / "missing.txt"), std::nullopt);
    EXPECT_EQ(detectEncoding(dir.path()), std::nullopt);
}

TEST(EncodeCp932, RefusesCharactersWithoutACodePoint)
{
    // Input is UTF-8 and the result is the encoded bytes, or nullopt if any character has no CP932
    // code.
    EXPECT_EQ(encodeCp932("あ①～"), std::string("\x82\xA0\x87\x40\x81\x60"));
    EXPECT_EQ(encodeCp932("😀"), std::nullopt);
}

}  // namespace
}  // namespace numorika
