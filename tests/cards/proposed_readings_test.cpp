// Readings the card-set editor proposes for a card's kanji: how a word's
// reading is shared out over its kanji, and a card read by the dictionary.
#include "cards/proposed_readings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {

void PrintTo(const TextWithReading& piece, std::ostream* os);

namespace {

struct WordCase {
    std::u32string letters;
    std::u32string reading;
    std::string written;  // the pieces, written as a card would have them
};

class ReadingsOfWord : public testing::TestWithParam<WordCase> {};

TEST_P(ReadingsOfWord, PutsEachKanjisShareOverIt)
{
    EXPECT_EQ(writtenWithReadings(readingsOfWord(GetParam().letters, GetParam().reading)), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Words, ReadingsOfWord,
    testing::Values(
        WordCase{U"猫", U"ねこ", "猫《ねこ》"}, WordCase{U"新幹線", U"しんかんせん", "新幹線《しんかんせん》"},
        // The kana among the kanji read as themselves, katakana too.
        WordCase{U"大きい", U"おおきい", "大《おお》きい"}, WordCase{U"お茶", U"おちゃ", "お茶《ちゃ》"},
        WordCase{U"取り扱い", U"とりあつかい", "取《と》り扱《あつか》い"},
        WordCase{U"ネコ科", U"ねこか", "ネコ科《か》"}, WordCase{U"人々", U"ひとびと", "人々《ひとびと》"},
        // Kana that do not match the reading: the reading over the whole.
        WordCase{U"大きい", U"でかい", "｜大きい《でかい》"},
        // Nothing to read over.
        WordCase{U"ねこ", U"ねこ", "ねこ"}, WordCase{U"猫", U"", "猫"}, WordCase{U"", U"", ""}));

struct CardCase {
    std::string text;
    std::string proposed;
};

class ProposedReadings : public testing::TestWithParam<CardCase> {};

TEST_P(ProposedReadings, ReadsTheKanjiWithTheDictionary)
{
    EXPECT_EQ(withProposedReadings(GetParam().text, japaneseWords()), GetParam().proposed);
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ProposedReadings,
    testing::Values(CardCase{"犬", "犬《いぬ》"}, CardCase{"大きい犬", "大《おお》きい犬《いぬ》"},
                    CardCase{"新幹線", "新幹線《しんかんせん》"},
                    // Readings written stay, whatever the dictionary says.
                    CardCase{"しろい猫《にゃんこ》と犬", "しろい猫《にゃんこ》と犬《いぬ》"},
                    CardCase{"犬\n猫", "犬《いぬ》\n猫《ねこ》"}, CardCase{"ねこ と Cat", "ねこ と Cat"},
                    CardCase{"", ""}));

}  // namespace
}  // namespace numorika
