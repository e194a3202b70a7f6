// A card's text taken apart: the letters it shows, where each reading
// stands over them in UTF-16 offsets, and the words it reads as.
#include "text_layout/shown_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace numorika {
namespace {

using Span = std::pair<qsizetype, qsizetype>;

struct Case {
    const char* text;
    const char* letters;
    std::vector<Span> spans;
    std::vector<const char*> kana;
    const char* asRead;
};

const Case kCases[] = {
    {"ねこ", "ねこ", {}, {}, "ねこ"},
    {"大《おお》きい犬《いぬ》", "大きい犬", {{0, 1}, {3, 4}}, {"おお", "いぬ"}, "おおきいいぬ"},
    {"｜大きい犬《おおきいいぬ》", "大きい犬", {{0, 4}}, {"おおきいいぬ"}, "おおきいいぬ"},
    // A kanji beyond the first 65,536 letters is two UTF-16 units.
    {"𠮟《しか》る子《こ》", "𠮟る子", {{0, 2}, {3, 4}}, {"しか", "こ"}, "しかるこ"},
    // Line breaks become the layout's; the words read keep them as written.
    {"日《ひ》\nの月《つき》", "日\u2028の月", {{0, 1}, {3, 4}}, {"ひ", "つき"}, "ひ\nのつき"},
    {"いぬ\r\nねこ", "いぬ\u2028ねこ", {}, {}, "いぬ\r\nねこ"},
    // Never closed: shown and read as written.
    {"猫《ねこ", "猫《ねこ", {}, {}, "猫《ねこ"},
};

TEST(ShownText, LettersReadingsAndWordsOfEachText)
{
    // Twice over: a text met again is answered as the first time.
    for (int round = 0; round < 2; ++round) {
        for (const Case& c : kCases) {
            const ShownText shown = shownText(QString::fromUtf8(c.text));
            EXPECT_EQ(shown.letters, QString::fromUtf8(c.letters)) << c.text;
            std::vector<Span> spans;
            std::vector<QString> kana;
            for (const ShownText::Reading& reading : shown.readings) {
                spans.emplace_back(reading.begin, reading.end);
                kana.push_back(reading.kana);
            }
            EXPECT_EQ(spans, c.spans) << c.text;
            EXPECT_EQ(kana, std::vector<QString>(c.kana.begin(), c.kana.end())) << c.text;
            EXPECT_EQ(shown.asRead, QString::fromUtf8(c.asRead)) << c.text;
            EXPECT_EQ(textAsRead(QString::fromUtf8(c.text)), QString::fromUtf8(c.asRead)) << c.text;
        }
    }
}

// Texts with the same letters and other readings are each their own.
TEST(ShownText, SameLettersOtherReadingsAreNotMixedUp)
{
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(textAsRead("日《ひ》"), "ひ");
        EXPECT_EQ(textAsRead("日《にち》"), "にち");
        EXPECT_EQ(textAsRead("｜日《にち》"), "にち");
    }
}

}  // namespace
}  // namespace numorika
