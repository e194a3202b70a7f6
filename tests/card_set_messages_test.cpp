// What a card set's author is told of the problems a set has, as the
// card-set editor and numorika-cards show it.
#include "messages/card_set_messages.h"
#include "sample_sets.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::fourPairs;

// Runs checkCardSet and formats each problem with problemWithPlace, keeping the checker's order,
// so the expectations also test that order.
std::vector<std::string> texts(const PairedSet& set)
{
    std::vector<std::string> result;
    for (const SetProblem& problem : checkCardSet(set))
        result.push_back(problemWithPlace(problem).toStdString());
    return result;
}

// Problems come in pair order, and within a pair in the order the checker finds them. For pair 4
// that is characters missing from Shift JIS, then "End", then the duplicate of pair 3's "End". A
// pair's position is shown counted from one.
TEST(CardSetMessages, EachProblemOfACardSaysWhatIsWrongAfterItsPairCountedFromOne)
{
    PairedSet set = fourPairs();
    set.pairs[0] = {"い、ぬ", ""};
    // Built with a length of 3 so the NUL stays inside the string. The const char* constructor
    // would stop at it.
    set.pairs[1] = {std::string("a\0b", 3), "end"};
    set.pairs[2] = {"End", " う"};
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

// A left card holding only a space is reported as empty, named by its side, and gets no separate
// whitespace message.
TEST(CardSetMessages, AnEmptyLeftCardIsNamedByItsSide)
{
    PairedSet set = fourPairs();
    set.pairs[2].first = " ";
    EXPECT_THAT(texts(set), ElementsAre("3ばんめの ペア: ひだりの カードに なにも かいて ありません。"));
}

// rfind with position 0 checks that the text starts with the prefix. The text without the place is
// streamed on failure. "\r\n" must be quoted as the visible ␍␊.
TEST(CardSetMessages, TextsQuoteTheCardWithItsInvisiblesShownAndPlaceCountsFromOne)
{
    PairedSet set = fourPairs();
    set.pairs[2].second = "\r\nいぬ";
    const std::vector<SetProblem> problems = checkCardSet(set);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problemWithPlace(problems[0]).toStdString().rfind("3ばんめの ペア: 「␍␊いぬ」", 0), 0u)
        << problemText(problems[0]).toStdString();
}

TEST(CardSetMessages, TheTitlesProblemsAndTheWholeSetsSayWhereTheyAre)
{
    // Braced as title then pairs. An empty title is reported with the "だいめい: " prefix.
    EXPECT_THAT(texts({"", fourPairs().pairs}), ElementsAre("だいめい: だいめいが ありません。"));
    EXPECT_THAT(texts({"ど、う✓", fourPairs().pairs}),
                ElementsAre("だいめい: 「ど、う✓」の「、」は くぎりの しるしなので、だいめいに つかえません。",
                            "だいめい: 「✓」は シフトJISに ない もじなので、UTF-8の ファイルに しか かけません。"));
    // A problem of the whole set, such as having one pair where four are needed, has no place
    // prefix.
    EXPECT_THAT(texts({"t", {{"a", "b"}}}), ElementsAre("ペアが 4くみ ないと、どの まいすうでも あそべません。"));
}

}  // namespace
}  // namespace numorika
