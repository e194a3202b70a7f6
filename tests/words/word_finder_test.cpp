// Where a card's text may break onto a new line: between words only, as
// children's books set it, with Japanese punctuation kept in its place.
#include "words/word_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

// "おおきい|りんご": the text without its bars, and where the bars stood.
struct Segmented {
    std::u16string text;
    std::vector<std::size_t> breaks;

    explicit Segmented(std::u16string_view marked)
    {
        for (char16_t c : marked) {
            if (c == u'|')
                breaks.push_back(text.size());
            else
                text += c;
        }
    }
};

std::string utf8(std::u16string_view text)
{
    std::string bytes;
    for (char16_t c : text) {
        if (c < 0x80) {
            bytes += char(c);
        } else if (c < 0x800) {
            bytes += char(0xC0 | c >> 6);
            bytes += char(0x80 | (c & 0x3F));
        } else {
            bytes += char(0xE0 | c >> 12);
            bytes += char(0x80 | (c >> 6 & 0x3F));
            bytes += char(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

void expectBreaks(std::u16string_view marked, const WordFinder& words)
{
    const Segmented expected(marked);
    EXPECT_EQ(breaksBetweenWords(expected.text, words), expected.breaks) << utf8(marked);
}

// A finder that knows the words it is told, each a string of one line.
class ToldWords final : public WordFinder {
public:
    struct Told {
        std::u16string_view text;
        bool leansOnPrevious = false;
        bool leansOnNext = false;
    };
    explicit ToldWords(std::vector<Told> words) : words_(std::move(words)) {}

    std::vector<Word> words(std::u16string_view line) const override
    {
        std::vector<Word> found;
        std::size_t from = 0;
        for (const Told& told : words_) {
            const std::size_t at = line.find(told.text, from);
            if (at == std::u16string_view::npos)
                continue;
            found.push_back({at, at + told.text.size(), told.leansOnPrevious, told.leansOnNext, {}});
            from = at + told.text.size();
        }
        return found;
    }

private:
    std::vector<Told> words_;
};

// Without a dictionary: breaks only at blanks and brackets, and after
// 「、」「。」, never before a closing mark, 「ー」 or a small kana.
TEST(LineBreaks, AtBlanksAndPunctuationWithoutADictionary)
{
    const ToldWords none({});
    for (const char16_t* marked : {u"おおきいりんご", u"あかい |りんご", u"あかい　|りんご", u"きょうは、|えんそく。",
                                   u"ぞうさんの|「はな」|は、|ながい。", u"山|（やま）", u"「ありがとう」", u"blue |sky",
                                   u"おかあさん。」|はい", u"ケーキ！|ジュース", u"ちょっと　　|まって", u"", u"「「あ",
                                   u"だい\nめい", u"だい\r\n「めい」"})
        expectBreaks(marked, none);
}

TEST(LineBreaks, BetweenWordsUnlessOneLeansOnTheOther)
{
    const ToldWords words({{u"おお"}, {u"きい"}, {u"お", false, true}, {u"かし"}, {u"が", true}, {u"すき"}});
    expectBreaks(u"おお|きい|おかしが|すき", words);
    // Never before a small kana or a long vowel mark, even between words.
    const ToldWords odd({{u"きゃ"}, {u"ー"}, {u"ゃ"}});
    expectBreaks(u"きゃー", odd);
    // Nor inside a number or an English word.
    const ToldWords split({{u"1"}, {u"0"}, {u"Ｈ"}, {u"ｉ"}, {u"ねこ"}});
    expectBreaks(u"10Ｈｉ|ねこ", split);
}

TEST(LineBreaks, BetweenLinesOfTheTextEachLineOnItsOwn)
{
    const ToldWords words({{u"あか"}, {u"あお"}});
    expectBreaks(u"あか\nあか|あお", words);
}

// The words of teachers' and the bundled sets' cards, as the system's
// dictionary splits them: each phrase whole, particles, suffixes (さん) and
// helping verbs (いる) with their word.
TEST(LineBreaks, BetweenThePhrasesTheDictionaryFinds)
{
    for (const char16_t* marked :
         {u"おおきい", u"ちいさい", u"みじかい", u"みどり", u"ひよこ", u"りんご", u"飛行機", u"新幹線", u"ありがとうございます",
          u"おおきい|りんご", u"ちょっと|まってね", u"ジャングルジムで|キャッチボール", u"ライオンの|あかちゃん",
          u"きょうは、|えんそく。", u"あかい |りんご", u"みどりの|ひよこ", u"１０まい", u"ねこさんが|はしっている"})
        expectBreaks(marked, japaneseWords());
}

struct ReadingCase {
    std::u16string_view text;
    std::u16string_view reading;
};

TEST(Words, ReadInHiraganaFromTheDictionary)
{
    for (const ReadingCase& c : {ReadingCase{u"新幹線", u"しんかんせん"}, ReadingCase{u"飛行機", u"ひこうき"},
                                 ReadingCase{u"ライオン", u"らいおん"}, ReadingCase{u"犬", u"いぬ"}}) {
        const std::vector<Word> words = japaneseWords().words(c.text);
        ASSERT_EQ(words.size(), 1u) << utf8(c.text);
        EXPECT_EQ(words[0].begin, 0u);
        EXPECT_EQ(words[0].end, c.text.size());
        EXPECT_EQ(words[0].reading, c.reading) << utf8(c.text);
    }
}

// Offsets count UTF-16 code units, letters outside the basic plane included.
TEST(Words, OffsetsCountUtf16Units)
{
    const std::u16string text = u"𠮷野家のごはん";
    const std::vector<Word> words = japaneseWords().words(text);
    ASSERT_FALSE(words.empty());
    EXPECT_EQ(words.front().begin, 0u);
    EXPECT_EQ(words.back().begin, text.size() - 3);
    EXPECT_EQ(words.back().end, text.size());
    EXPECT_EQ(words.back().reading, u"ごはん");
}

}  // namespace
}  // namespace numorika
