/*
 * Checks how a card-set file becomes items, a title and the counts it can be played with, and how
 * a file is refused. Most tests write bytes into a TempDir, often encoded to code page 932 first,
 * read them with readCardSetFile, and look at the CardSetReading: its cards when read, or its
 * error, found and lookalike when refused. Each parameterized suite's case prints only its name,
 * and each suite's last lambda gives that name to the test. One suite reads through readCardSet,
 * with a TextFileReader over a counting byte source, to bound how much of a file is taken. The
 * last test feeds two readings in turn into adoptCardSet on one CardSet.
 */
#include "cards/card_set_reader.h"
#include "sample_sets.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::cardItems;

// Returns the cards read from path. A refusal is recorded as a failure, with the error printed as
// its number, and an empty CardSetFile comes back so the caller's checks still run and fail.
CardSetFile readOk(const std::filesystem::path& path)
{
    CardSetReading reading = readCardSetFile(path);
    if (!reading.cards)
        ADD_FAILURE() << "refused, error " << int(*reading.error);
    return reading.cards.value_or(CardSetFile{});
}

// In EightCards the 8 items sit at indexes 0 to 7, end at 8 and the title at 9, so titleIndex is 9
// and itemsRead is 10. With no end marker, titleIndex is 0, title is absent and reading stops at
// 32 items.
struct SetCase {
    const char* name;
    std::string text;  // written in code page 932
    int titleIndex;
    std::optional<std::string> title;
    std::vector<int> playable;
    int itemsRead;
    // Printing only the name keeps gtest's messages to the case's name rather than a dump of its
    // bytes.
    friend void PrintTo(const SetCase& c, std::ostream* os) { *os << c.name; }
};

class ReadsCardSet : public ::testing::TestWithParam<SetCase> {};

TEST_P(ReadsCardSet, TitleAndPlayableCounts)
{
    const SetCase& c = GetParam();
    testing::TempDir dir;
    const CardSetFile cards = readOk(dir.writeCp932("set.txt", c.text));
    EXPECT_EQ(cards.titleIndex, c.titleIndex);
    EXPECT_EQ(cards.title, c.title);
    // The counts follow from titleIndex alone: 11 (ten cards) gives {8, 10}, 21 gives all five,
    // and 31 still gives the same five.
    EXPECT_EQ(playableCounts(cards.titleIndex), c.playable);
    EXPECT_EQ(cards.itemsRead, c.itemsRead);
}

// Only a lowercase end, half or full width, at an even index marks the end. End and END are cards,
// so the marker falls at 12 and the title at 13. An end at index 1 is a card too. "\r\nend" is one
// item and no marker, so reading runs to 32 items.
INSTANTIATE_TEST_SUITE_P(
    CardSetReader, ReadsCardSet,
    ::testing::Values(
        SetCase{"EightCards", cardItems(8) + "end,どうぶつ,", 9, "どうぶつ", {8}, 10},
        SetCase{"TenCards", cardItems(10) + "end,t,", 11, "t", {8, 10}, 12},
        SetCase{"TwentyCards", cardItems(20) + "end,t,", 21, "t", {8, 10, 12, 16, 20}, 22},
        SetCase{"ThirtyCards", cardItems(30) + "end,t,", 31, "t", {8, 10, 12, 16, 20}, 32},
        SetCase{"FullWidthEnd", cardItems(8) + "ｅｎｄ,t,", 9, "t", {8}, 10},
        SetCase{"OtherCasesAreOrdinaryItems", cardItems(8) + "End,x,END,y,end,t,", 13, "t", {8, 10, 12}, 14},
        SetCase{"EndAtOddPositionIsOrdinary", "a,end,b,c,d,e,f,g,h,i,end,t,", 11, "t", {8, 10}, 12},
        SetCase{"LineBreakBeforeEndHidesIt", cardItems(8) + "\r\nend,t," + cardItems(22), 0, std::nullopt, {}, 32},
        SetCase{"MixedDelimiters", "あ、ア，い,イ、う，ウ,え、エ，end,t、", 9, "t", {8}, 10},
        SetCase{"NoEndMarkerReads32Items", cardItems(40), 0, std::nullopt, {}, 32},
        SetCase{"TextAfterTitleIsNotRead", cardItems(8) + "end,t,\r\nmore,\x01", 9, "t", {8}, 10},
        SetCase{"EmptyItems", ",,,,,,,,end,t,", 9, "t", {8}, 10}),
    [](const auto& info) { return std::string(info.param.name); });

// Blanks, tabs and line breaks inside an item stay in it, two delimiters side by side give an
// empty item, and the slot after the title holds an empty string.
TEST(CardSetReader, ItemsKeepEveryCharacter)
{
    testing::TempDir dir;
    const CardSetFile cards = readOk(dir.writeCp932("set.txt", "い ぬ、\r\n犬、\t～①,ｱ,,x,y,z,end,だい\r\nめい,"));
    EXPECT_THAT(std::vector(cards.items.begin(), cards.items.begin() + 10),
                ElementsAre("い ぬ", "\r\n犬", "\t～①", "ｱ", "", "x", "y", "z", "end", "だい\r\nめい"));
    EXPECT_EQ(cards.items[10], "");
    EXPECT_EQ(cards.encoding, TextEncoding::Cp932);
}

struct EncodingCase {
    const char* name;
    std::string bytes;
    TextEncoding encoding;
    std::string firstItem;
    friend void PrintTo(const EncodingCase& c, std::ostream* os) { *os << c.name; }
};

class CardSetEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(CardSetEncoding, IsSettledByTheFirstCharacterBeyondAscii)
{
    const EncodingCase& c = GetParam();
    testing::TempDir dir;
    const CardSetFile cards = readOk(dir.write("set.txt", c.bytes));
    EXPECT_EQ(cards.encoding, c.encoding);
    EXPECT_EQ(cards.items[0], c.firstItem);
    EXPECT_EQ(cards.title, "t");
}

const std::string kUtf8Animals = "いぬ、犬、ねこ、猫、とり、鳥、うま、馬、end、t、";

// A byte order mark settles the encoding even when every item is ASCII. When nothing beyond ASCII
// comes before the title, the file reads as code page 932. In the accented case each two-byte é
// reads as two half-width katakana, which gives "cafﾃｩ".
INSTANTIATE_TEST_SUITE_P(
    CardSetReader, CardSetEncoding,
    ::testing::Values(
        EncodingCase{"Utf8", kUtf8Animals, TextEncoding::Utf8, "いぬ"},
        EncodingCase{"Utf8WithByteOrderMark", "\xEF\xBB\xBF" + kUtf8Animals, TextEncoding::Utf8, "いぬ"},
        EncodingCase{"ByteOrderMarkBeforeAscii", "\xEF\xBB\xBF" + cardItems(8) + "end,t,", TextEncoding::Utf8, "c0"},
        EncodingCase{"Cp932Kanji", *encodeCp932(kUtf8Animals), TextEncoding::Cp932, "いぬ"},
        // Also valid UTF-8, as "Ⱥ,Ⱥ,ż,ż,...": the game's own code page wins.
        EncodingCase{"Cp932HalfWidthKatakana", *encodeCp932("ﾈｺ,ﾈｺ,ﾅｼ,ﾅｼ,ﾆｸ,ﾆｸ,ﾏｸ,ﾏｸ,end,t,"), TextEncoding::Cp932,
                     "ﾈｺ"},
        // UTF-8 whose characters beyond ASCII all take two bytes is valid code page 932 too.
        EncodingCase{"Utf8LatinAccents", "café,café,crème,crème,a,a,b,b,end,t,", TextEncoding::Cp932, "cafﾃｩ"},
        EncodingCase{"AsciiBeforeKanaAfterTheTitle", cardItems(8) + "end,t,いぬ", TextEncoding::Cp932, "c0"},
        // Code page 932 cannot read it; UTF-8 reads every byte: a phone's file.
        EncodingCase{"Utf8LatinAccentsBeforeKana", "café、カフェ、" + kUtf8Animals, TextEncoding::Utf8, "café"},
        // Windows Notepad's "Unicode", in both byte orders.
        EncodingCase{"Utf16LeWithByteOrderMark", "\xFF\xFE" + *encodeText(kUtf8Animals + "\r\n", TextEncoding::Utf16Le),
                     TextEncoding::Utf16Le, "いぬ"},
        EncodingCase{"Utf16BeWithByteOrderMark", "\xFE\xFF" + *encodeText(kUtf8Animals, TextEncoding::Utf16Be),
                     TextEncoding::Utf16Be, "いぬ"},
        EncodingCase{"Utf16AsciiAlone", "\xFF\xFE" + *encodeText(cardItems(8) + "end,t,", TextEncoding::Utf16Le),
                     TextEncoding::Utf16Le, "c0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Counts the bytes taken from a file.
class CountingFileSource final : public ByteSource {
public:
    // Passes FileByteSource's chunks through, adding each chunk's size to bytesTaken.
    explicit CountingFileSource(const std::filesystem::path& path) : file_(path) {}
    std::string_view next() override
    {
        const std::string_view chunk = file_.next();
        bytesTaken += chunk.size();
        return chunk;
    }
    // bytesTaken is not reset here, so bytes taken again after a rewind count once more.
    void rewind() override { file_.rewind(); }

    std::size_t bytesTaken = 0;

private:
    FileByteSource file_;
};

class CardSetBeforeAHugeTail : public ::testing::TestWithParam<std::string> {};

// The encoding is settled without looking at what follows the title.
TEST_P(CardSetBeforeAHugeTail, IsReadWithoutReadingTheTail)
{
    testing::TempDir dir;
    // 50 << 20 is 52,428,800 bytes of 'a' after the title's delimiter.
    CountingFileSource source(dir.write("set.txt", GetParam() + std::string(50 << 20, 'a')));
    TextFileReader reader(source);
    const CardSetReading reading = readCardSet(reader);
    ASSERT_TRUE(reading.cards);
    EXPECT_EQ(reading.cards->title, "t");
    // Taken over every pass, the total stays within one default chunk, so neither the first
    // reading nor any second look for the encoding went past the title's neighbourhood.
    EXPECT_LE(source.bytesTaken, FileByteSource::kDefaultChunkBytes);
}

// Heads in ASCII alone, in UTF-8 and in code page 932.
INSTANTIATE_TEST_SUITE_P(CardSetReader, CardSetBeforeAHugeTail,
                         ::testing::Values(cardItems(8) + "end,t,", kUtf8Animals, *encodeCp932(kUtf8Animals)));

struct FailureCase {
    const char* name;
    std::string bytes;
    CardSetError error;
    friend void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }
};

class RefusesCardSet : public ::testing::TestWithParam<FailureCase> {};

TEST_P(RefusesCardSet, WithItsReason)
{
    testing::TempDir dir;
    const CardSetReading reading = readCardSetFile(dir.write("bad.txt", GetParam().bytes));
    EXPECT_FALSE(reading.cards);
    EXPECT_EQ(reading.error, GetParam().error);
}

// No end marker in fewer than 32 items, an empty file included, gives NoEndMarker. An end at an
// odd index with no later even one gives OddEndMarker. A lead byte followed by a blank, a lead
// byte cut off by the end of the file, or a NUL byte gives NotText.
INSTANTIATE_TEST_SUITE_P(
    CardSetReader, RefusesCardSet,
    ::testing::Values(
        FailureCase{"EmptyFile", "", CardSetError::NoEndMarker},
        FailureCase{"FewerThan32ItemsNoEnd", cardItems(12), CardSetError::NoEndMarker},
        FailureCase{"TitleWithoutDelimiter", cardItems(8) + "end,title", CardSetError::MissingDelimiter},
        FailureCase{"OddNumberOfCardsBeforeEnd", cardItems(7) + "end,t,", CardSetError::OddEndMarker},
        FailureCase{"InvalidCp932", cardItems(4) + "\x81\x20,end,t,", CardSetError::NotText},
        FailureCase{"CutOffDoubleByte", cardItems(8) + "end,\x82", CardSetError::NotText},
        FailureCase{"NulByte", std::string("a\0,b,", 5) + cardItems(6) + "end,t,", CardSetError::NotText},
        FailureCase{"BinaryFile", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), CardSetError::NotText},
        // UTF-8 gets its second chance only when it reads the whole file.
        FailureCase{"Utf8AccentsBeforeKanaThenABadByte", "café、カフェ、" + kUtf8Animals + "\xFF", CardSetError::NotText},
        // Read again as UTF-8, the file is refused for what it lacks as UTF-8.
        FailureCase{"Utf8AccentsBeforeKanaWithoutEnd", "café、カフェ、いぬ、犬、", CardSetError::NoEndMarker}),
    [](const auto& info) { return std::string(info.param.name); });

// itemsFound is compared with found.itemsRead, the items read before the refusal.
struct LookalikeCase {
    const char* name;
    std::string text;  // written in code page 932
    std::optional<LookalikeDelimiter> lookalike;
    int itemsFound;
    friend void PrintTo(const LookalikeCase& c, std::ostream* os) { *os << c.name; }
};

class RefusedCardSet : public ::testing::TestWithParam<LookalikeCase> {};

// What a refused file held: how far the reader came, and what stands
// where a delimiter was meant.
TEST_P(RefusedCardSet, TellsWhatStandsWhereADelimiterWasMeant)
{
    const LookalikeCase& c = GetParam();
    testing::TempDir dir;
    const CardSetReading reading = readCardSetFile(dir.writeCp932("set.txt", c.text));
    ASSERT_FALSE(reading.cards);
    EXPECT_EQ(reading.found.itemsRead, c.itemsFound);
    EXPECT_EQ(reading.lookalike, c.lookalike);
}

// With one line per word, only the last 、 delimits, so one item is read. Full stops leave no
// delimiter at all, so none is read. Line breaks that follow delimiters only begin the next item,
// and no lookalike is named.
INSTANTIATE_TEST_SUITE_P(
    CardSetReader, RefusedCardSet,
    ::testing::Values(
        LookalikeCase{"WordPerLine", "いぬ\r\nいぬ\r\nねこ\r\nねこ、", LookalikeDelimiter::LineBreak, 1},
        LookalikeCase{"MiddleDots", "いぬ・いぬ・ねこ・ねこ、end、t、", LookalikeDelimiter::MiddleDot, 3},
        LookalikeCase{"HalfWidthMiddleDots", "いぬ･いぬ･ねこ･ねこ、end、t、", LookalikeDelimiter::MiddleDot, 3},
        LookalikeCase{"FullStopsToTheEnd", "いぬ。いぬ。ねこ。ねこ。", LookalikeDelimiter::FullStop, 0},
        LookalikeCase{"HalfWidthFullStops", "いぬ｡いぬ｡ねこ｡ねこ｡", LookalikeDelimiter::FullStop, 0},
        LookalikeCase{"Blanks", "あか,いぬ いぬ ねこ ねこ", LookalikeDelimiter::Blank, 1},
        LookalikeCase{"LineBreaksAfterDelimitersAreNoLookalike", "いぬ、\r\nいぬ、\r\nねこ、\r\n", std::nullopt, 3},
        LookalikeCase{"OddEndMarkerIsAnotherFault", cardItems(9) + "end、t 2、", std::nullopt, 11}),
    [](const auto& info) { return std::string(info.param.name); });

// A folder, like a missing file, cannot be opened as a card set.
TEST(CardSetReader, MissingFileAndFolderCannotBeOpened)
{
    testing::TempDir dir;
    EXPECT_EQ(readCardSetFile(dir.path() / "gone.txt").error, CardSetError::CannotOpen);
    EXPECT_EQ(readCardSetFile(dir.path()).error, CardSetError::CannotOpen);
}

// 30 << 20 is 31,457,280 bytes making one item that never ends, and it is still refused as
// MissingDelimiter.
TEST(CardSetReader, HugeFileWithoutDelimiterEndsWithItsReason)
{
    testing::TempDir dir;
    const CardSetReading reading = readCardSetFile(dir.write("huge.txt", std::string(30 << 20, 'a')));
    EXPECT_FALSE(reading.cards);
    EXPECT_EQ(reading.error, CardSetError::MissingDelimiter);
}

// The first set puts its title at index 9. The second holds 32 items, c0 to c31, and no end
// marker, so adopting it clears the title to "" and titleIndex to 0 while its items take the place
// of the first set's.
TEST(AdoptCardSet, ReplacesTheItemsAndTheTitleWhichASetWithoutEndMarkerHasNot)
{
    testing::TempDir dir;
    CardSet set;
    adoptCardSet(set, readOk(dir.writeCp932("a.txt", cardItems(8) + "end,はじめ,")));
    EXPECT_EQ(set.title, "はじめ");
    EXPECT_EQ(set.titleIndex, 9);

    adoptCardSet(set, readOk(dir.writeCp932("b.txt", cardItems(32, "、"))));
    EXPECT_EQ(set.title, "");
    EXPECT_EQ(set.titleIndex, 0);
    EXPECT_EQ(set.items[31], "c31");
}

}  // namespace
}  // namespace numorika
