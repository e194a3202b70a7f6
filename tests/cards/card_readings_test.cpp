// Readings written over a card's kanji: how a card's text splits into
// letters and the readings shown over them, and what is left as written.
#include "cards/card_readings.h"
#include "services/unicode_text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace numorika {

void PrintTo(const TextWithReading& piece, std::ostream* os)
{
    *os << "{" << piece.base << ", " << piece.reading << "}";
}

namespace {

struct Case {
    std::string text;
    std::vector<TextWithReading> pieces;
};

class ReadingsOf : public testing::TestWithParam<Case> {};

TEST_P(ReadingsOf, SplitsTheTextIntoLettersAndTheirReadings)
{
    EXPECT_EQ(readingsOf(GetParam().text), GetParam().pieces) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Notations, ReadingsOf,
    testing::Values(
        // The kanji just before 《 take the reading, and only they.
        Case{"猫《ねこ》", {{"猫", "ねこ"}}},
        Case{"しろい猫《ねこ》", {{"しろい", ""}, {"猫", "ねこ"}}},
        Case{"新幹線《しんかんせん》です", {{"新幹線", "しんかんせん"}, {"です", ""}}},
        Case{"大《おお》きい犬《いぬ》", {{"大", "おお"}, {"きい", ""}, {"犬", "いぬ"}}},
        Case{"人々《ひとびと》", {{"人々", "ひとびと"}}},
        // A bar marks where the base begins, kana and Latin letters too.
        Case{"｜お茶《おちゃ》", {{"お茶", "おちゃ"}}},
        Case{"あの｜赤い花《あかいはな》", {{"あの", ""}, {"赤い花", "あかいはな"}}},
        Case{"日本|語《ご》", {{"日本", ""}, {"語", "ご"}}},
        Case{"｜Tokyo《とうきょう》", {{"Tokyo", "とうきょう"}}},
        // Bars are taken one at a time: the first is a letter here.
        Case{"｜あ｜亜《あ》", {{"｜あ", ""}, {"亜", "あ"}}}),
    [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

INSTANTIATE_TEST_SUITE_P(
    LeftAsWritten, ReadingsOf,
    testing::Values(
        // Text without 《》, blanks and line breaks included, is one piece.
        Case{"おおきい", {{"おおきい", ""}}}, Case{"", {}}, Case{" 大きい\n犬 ", {{" 大きい\n犬 ", ""}}},
        Case{"｜犬", {{"｜犬", ""}}},
        // No kanji before 《, no 》, nothing between, no base after ｜.
        Case{"ねこ《ねこ》", {{"ねこ《ねこ》", ""}}}, Case{"《ねこ》", {{"《ねこ》", ""}}},
        Case{"猫《ねこ", {{"猫《ねこ", ""}}}, Case{"猫《》", {{"猫《》", ""}}},
        Case{"｜《ねこ》", {{"｜《ねこ》", ""}}}, Case{"猫》ねこ《", {{"猫》ねこ《", ""}}},
        // A reading never runs on past its line, nor a marked base.
        Case{"猫《ね\nこ》", {{"猫《ね\nこ》", ""}}}, Case{"｜猫\n犬《いぬ》", {{"｜猫\n", ""}, {"犬", "いぬ"}}},
        // A second 《 before the 》: the first opens nothing, the second may.
        Case{"猫《ね犬《いぬ》", {{"猫《ね", ""}, {"犬", "いぬ"}}},
        Case{"猫《ね《いぬ》", {{"猫《ね《いぬ》", ""}}},
        // Two 》: the first closes the reading, the second is a letter.
        Case{"猫《ねこ》》", {{"猫", "ねこ"}, {"》", ""}}}),
    [](const testing::TestParamInfo<Case>& info) { return "Case" + std::to_string(info.index); });

TEST(CardReadings, TextWithoutReadingsIsTheSameTextEveryWay)
{
    for (const std::string text : {"おおきい", "大きい 犬", "Hello!", "ねこ《ねこ》", "猫《ねこ", "a|b｜c"}) {
        EXPECT_EQ(withoutReadings(text), text);
        EXPECT_EQ(asRead(text), text);
        EXPECT_FALSE(hasReadings(text)) << text;
    }
}

TEST(CardReadings, ShowsTheBasesAndReadsTheReadings)
{
    const std::string text = "大《おお》きい｜お茶《おちゃ》と犬《いぬ》";
    EXPECT_TRUE(hasReadings(text));
    EXPECT_EQ(withoutReadings(text), "大きいお茶と犬");
    EXPECT_EQ(asRead(text), "おおきいおちゃといぬ");
}

struct Written {
    std::vector<TextWithReading> pieces;
    std::string text;
};

class WrittenWithReadings : public testing::TestWithParam<Written> {};

// The short form where it reads back the same, the bar where the base is
// not all kanji or follows kanji; the pieces come back from the text.
TEST_P(WrittenWithReadings, ReadsBackAsItsPieces)
{
    const std::string text = writtenWithReadings(GetParam().pieces);
    EXPECT_EQ(text, GetParam().text);
    EXPECT_EQ(readingsOf(text), GetParam().pieces);
}

INSTANTIATE_TEST_SUITE_P(
    Forms, WrittenWithReadings,
    testing::Values(Written{{{"猫", "ねこ"}}, "猫《ねこ》"}, Written{{{"しろい", ""}, {"猫", "ねこ"}}, "しろい猫《ねこ》"},
                    Written{{{"お茶", "おちゃ"}}, "｜お茶《おちゃ》"},
                    Written{{{"日本", ""}, {"語", "ご"}}, "日本｜語《ご》"},
                    Written{{{"大", "おお"}, {"きい", ""}, {"犬", "いぬ"}}, "大《おお》きい犬《いぬ》"},
                    Written{{{"赤", "あか"}, {"犬", "いぬ"}}, "赤《あか》犬《いぬ》"}, Written{{{"あお", ""}}, "あお"},
                    // A bar written as a letter would take the base from itself on.
                    Written{{{"｜あ", ""}, {"亜", "あ"}}, "｜あ｜亜《あ》"},
                    Written{{{"｜あ\n", ""}, {"亜", "あ"}}, "｜あ\n亜《あ》"}));

struct Unclosed {
    std::string text;
    bool unclosed;
};

class UnclosedReading : public testing::TestWithParam<Unclosed> {};

TEST_P(UnclosedReading, IsAnOpeningMarkLeftWithoutItsClose)
{
    EXPECT_EQ(hasUnclosedReading(GetParam().text), GetParam().unclosed) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, UnclosedReading,
    testing::Values(Unclosed{"猫《ねこ》", false}, Unclosed{"ねこ", false}, Unclosed{"《ねこ》", false},
                    Unclosed{"猫《》", false}, Unclosed{"猫》", false}, Unclosed{"猫《ねこ", true},
                    Unclosed{"猫《ねこ》犬《いぬ", true}, Unclosed{"猫《ね犬《いぬ》", true},
                    Unclosed{"猫《ね\nこ》", true}, Unclosed{"《", true}));

TEST(CardReadings, KanjiAreTheLettersThatTakeAReadingWithoutABar)
{
    for (const char32_t kanji : {U'猫', U'々', U'〆', U'㐀', U'𠮷', U'豈'})
        EXPECT_TRUE(isKanji(kanji)) << std::uint32_t(kanji);
    for (const char32_t other : {U'ね', U'ネ', U'ｎ', U'a', U'ー', U'〈', U'》', U'｜'})
        EXPECT_FALSE(isKanji(other)) << std::uint32_t(other);
}

TEST(CardReadings, Utf8RoundTripsEveryWidth)
{
    const std::u32string letters = U"a\u00e9ね𠮷";
    EXPECT_EQ(decodedUtf8(encodedUtf8(letters)), letters);
    EXPECT_EQ(encodedUtf8(letters), "a\xC3\xA9\xE3\x81\xAD\xF0\xA0\xAE\xB7");
}

// Half a surrogate pair takes nothing with it: the letter after a high
// surrogate that no low one follows is still that letter.
TEST(CardReadings, Utf16HalvesOfAPairAloneAreNoCharacter)
{
    const struct {
        std::u16string text;
        std::u32string letters;
    } cases[] = {
        {u"ね𠮷", U"ね𠮷"},
        {std::u16string(u"\xD842ね"), U"\uFFFDね"},
        {std::u16string(u"ね\xD842"), U"ね\uFFFD"},
        {std::u16string(u"\xDFB7ね"), U"\uFFFDね"},
        {std::u16string(u"\xD842\xD842\xDFB7"), U"\uFFFD𠮷"},
    };
    for (const auto& [text, letters] : cases) {
        EXPECT_EQ(utf32Of(text), letters);
        EXPECT_EQ(utf16Of(utf32Of(text)).size(), text.size()) << "one unit of UTF-16 for each half alone";
    }
}

}  // namespace
}  // namespace numorika
