// What a card set's author is told of the problems a set has, as the
// card-set editor and numorika-cards show it.
#include "messages/card_set_messages.h"
#include "sample_sets.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::fourPairs;

// Runs the checks on set and turns each problem into its text with the place in front, keeping the
// order checkCardSet gives, so a test can compare the whole list as plain strings.
std::vector<std::string> texts(const PairedSet& set)
{
    std::vector<std::string> result;
    for (const SetProblem& problem : checkCardSet(set))
        result.push_back(problemWithPlace(problem).toStdString());
    return result;
}

// Why a file is refused, in the words of what the player must mend: each
// reason names what is wrong, and no two reasons read the same, so that
// mending one fault never leaves the player told the same thing for another.
TEST(CardSetMessages, EachRefusalNamesWhatToMendInWordsOfItsOwn)
{
    // Each refusal is paired with a fragment its reason must contain. NotText and NoConverter
    // share a fragment, so only the count check at the end tells their reasons apart.
    const std::vector<std::pair<CardSetError, QString>> refusals = {
        {CardSetError::CannotOpen, "ひらけ"},         {CardSetError::NotText, "もじ"},
        {CardSetError::NoConverter, "もじ"},          {CardSetError::MissingDelimiter, "「、」"},
        {CardSetError::OddEndMarker, "ペア"},         {CardSetError::NoEndMarker, "end"}};
    // A set drops duplicates: if any two of the six reasons read the same, it ends up smaller than
    // refusals and the last check fails.
    std::set<QString> reasons;
    for (const auto& [error, named] : refusals) {
        const QString reason = refusalReason(error);
        EXPECT_TRUE(reason.contains(named)) << reason.toStdString() << " names no " << named.toStdString();
        reasons.insert(reason);
    }
    EXPECT_EQ(reasons.size(), refusals.size()) << "two refusals read the same";
}

// Messages come pair by pair, counted from one. Within a pair the left card's problems come before
// the right card's, and a card repeating an earlier pair's comes last.
TEST(CardSetMessages, EachProblemOfACardSaysWhatIsWrongAfterItsPairCountedFromOne)
{
    PairedSet set = fourPairs();
    // Pair 1 draws two messages: a delimiter in the left card, then an empty right card.
    set.pairs[0] = {"い、ぬ", ""};
    // The explicit length 3 keeps the embedded NUL. Built from the literal alone, the string would
    // stop at it and hold only "a".
    set.pairs[1] = {std::string("a\0b", 3), "end"};
    // The leading blank of the right card is quoted with a visible mark, ␣, in its message.
    set.pairs[2] = {"End", " う"};
    // Pair 4 draws three messages: characters outside Shift JIS on the left, the capitalised
    // marker on the right, and that right card repeating pair 3's left card.
    set.pairs[3] = {"🐶〜🐶", "End"};
    EXPECT_THAT(texts(set),
                ElementsAre("1ばんめの ペア: 「い、ぬ」の「、」は くぎりの しるしなので、カードに つかえません。",
                            "1ばんめの ペア: みぎの カードに なにも かいて ありません。",
                            "2ばんめの ペア: よめない もじ（NUL）が はいって います。",
                            "2ばんめの ペア: 「end」は おわりの しるしなので、カードに つかえません。",
                            "3ばんめの ペア: 「End」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。",
                            "3ばんめの ペア: 「␣う」の はじめか おわりに、くうはくや かいぎょうが あります。カードにも でます。",
                            "4ばんめの ペア: 「🐶」「〜」は シフトJISに ない もじなので、UTF-8の ファイルに しか かけません。",
                            "4ばんめの ペア: 「End」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。",
                            "4ばんめの ペア: 3ばんめの ペアにも「End」が あります。ちがう ペアの カードは、おなじ もじでも そろいません。"));
}

TEST(CardSetMessages, AnEmptyLeftCardIsNamedByItsSide)
{
    PairedSet set = fourPairs();
    // A lone blank gives only the empty-card message. It does not also give the blank-at-the-edge
    // message that " う" draws.
    set.pairs[2].first = " ";
    EXPECT_THAT(texts(set), ElementsAre("3ばんめの ペア: ひだりの カードに なにも かいて ありません。"));
}

TEST(CardSetMessages, TextsQuoteTheCardWithItsInvisiblesShownAndPlaceCountsFromOne)
{
    PairedSet set = fourPairs();
    // A CR LF before the text is a single problem, and the quote shows it as ␍␊.
    set.pairs[2].second = "\r\nいぬ";
    const std::vector<SetProblem> problems = checkCardSet(set);
    ASSERT_EQ(problems.size(), 1u);
    // rfind(prefix, 0) == 0 tests that the text starts with the prefix, because a backward search
    // from position 0 can only match there. On failure the text without its place is printed.
    EXPECT_EQ(problemWithPlace(problems[0]).toStdString().rfind("3ばんめの ペア: 「␍␊いぬ」", 0), 0u)
        << problemText(problems[0]).toStdString();
}

TEST(CardSetMessages, TheTitlesProblemsAndTheWholeSetsSayWhereTheyAre)
{
    // The title's problems carry the title's place in front instead of a pair number.
    EXPECT_THAT(texts({"", fourPairs().pairs}), ElementsAre("だいめい: だいめいが ありません。"));
    // The title draws both messages, the delimiter first and then the character outside Shift JIS.
    EXPECT_THAT(texts({"ど、う✓", fourPairs().pairs}),
                ElementsAre("だいめい: 「ど、う✓」の「、」は くぎりの しるしなので、だいめいに つかえません。",
                            "だいめい: 「✓」は シフトJISに ない もじなので、UTF-8の ファイルに しか かけません。"));
    // With one sound pair, the only message is the whole set's one, and it carries no place in
    // front.
    EXPECT_THAT(texts({"t", {{"a", "b"}}}), ElementsAre("ペアが 4くみ ないと、どの まいすうでも あそべません。"));
}

TEST(CardSetMessages, AReadingLeftOpenIsToldWithItsCard)
{
    PairedSet set = fourPairs();
    set.pairs[1].second = "犬《いぬ";
    EXPECT_THAT(texts(set), ElementsAre("2ばんめの ペア: 「犬《いぬ」の「《」を とじる「》」が ありません。"
                                        "ふりがなに ならず、そのまま でます。"));
}

// One refused file: name labels the case in test names and, through PrintTo, in gtest's output;
// text is the file's content; firstLines holds the reasons expected at the head of the list.
struct RefusalCase {
    const char* name;
    std::string text;  // written in code page 932
    std::vector<std::string> firstLines;
    friend void PrintTo(const RefusalCase& c, std::ostream* os) { *os << c.name; }
};

class RefusalOfAFile : public ::testing::TestWithParam<RefusalCase> {};

// The game, the editor and numorika-cards all tell a refused file's author
// these lines, what to mend first.
TEST_P(RefusalOfAFile, SaysWhatToMendFirst)
{
    const RefusalCase& c = GetParam();
    testing::TempDir dir;
    // The text goes to a temporary file in code page 932 and is read back from disk. Every case
    // here must be refused, so cards is empty.
    const CardSetReading reading = readCardSetFile(dir.writeCp932("set.txt", c.text));
    ASSERT_FALSE(reading.cards);
    std::vector<std::string> lines;
    for (const QString& line : refusalReasons(reading))
        lines.push_back(line.toStdString());
    // Only the leading reasons are compared. The list is cut to the expected length, so extra
    // reasons after them pass, while fewer reasons than expected fail.
    lines.resize(std::min(lines.size(), c.firstLines.size()));
    EXPECT_THAT(lines, ElementsAreArray(c.firstLines));
    // The one-line form of the refusal must start with the first reason.
    EXPECT_EQ(refusalInOneLine(reading).toStdString().rfind(c.firstLines.front(), 0), 0u)
        << refusalInOneLine(reading).toStdString();
}

// Expected when the file lacks its end marker and title; three of the cases below share it.
const std::string kNoEnd = "さいごに「end、だいめい、」がありません。";
// Expected for a file with nothing in it, and for one holding only blanks and line breaks.
const std::string kEmpty = "ファイルに なにも かいて ありません。";

// Near-miss markers, such as capitals or full-width letters with blanks around them, are reported
// before kNoEnd. A file with line breaks in place of delimiters reads 0 words.
INSTANTIATE_TEST_SUITE_P(
    CardSetMessages, RefusalOfAFile,
    ::testing::Values(
        RefusalCase{"WordPerLine", "いぬ\r\n犬\r\nねこ\r\n猫\r\n",
                    {"「、」の かわりに かいぎょうで ことばを くぎって いる ところが あります。",
                     "さいごのことばのあとに「、」がありません。", "よめた ことばは 0こ です。"}},
        RefusalCase{"EndInCapitals", "いぬ、犬、ねこ、猫、END、どうぶつ、",
                    {"「END」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。", kNoEnd}},
        RefusalCase{"FullWidthEndWithBlanks", "いぬ、犬、ねこ、猫、 ｅｎｄ 、どうぶつ、",
                    {"「␣ｅｎｄ␣」は ふつうの カードに なります。おわりの しるしは「end」か「ｅｎｄ」だけです。", kNoEnd}},
        RefusalCase{"EmptyFile", "", {kEmpty}},
        RefusalCase{"BlanksAndLineBreaksOnly", " \r\n　\r\n", {kEmpty}},
        RefusalCase{"NoEndMarker", "いぬ、犬、", {kNoEnd, "よめた ことばは 2こ です。"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CardSetMessages, AnEmptyFileIsToldOnlyThatItIsEmpty)
{
    testing::TempDir dir;
    // Written as plain bytes, the empty file gives exactly one reason, with nothing after the
    // empty message.
    EXPECT_THAT(refusalReasons(readCardSetFile(dir.write("empty.txt", ""))), ElementsAre(QString::fromStdString(kEmpty)));
}

}  // namespace
}  // namespace numorika
