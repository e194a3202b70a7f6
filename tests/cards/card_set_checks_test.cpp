// The checks a card set gets in the editor and in numorika-cards: which
// problems each set has, where, and whether they stop saving.
#include "cards/card_set_checks.h"
#include "sample_sets.h"
#include "temp_files.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using testing::fourPairs;

// fourPairs() with the given cards put in, as {pair, side, text}.
struct Card {
    // Index into the pairs of fourPairs(); withCards uses it with [] unchecked, so cases keep it
    // below the number of pairs fourPairs() gives (these use 0 to 3).
    int pair;
    // 0 sets the pair's first card and any other value sets its second.
    int side;
    std::string text;
};

// Cards are applied in list order, so a later card at the same pair and side overwrites an earlier
// one; every other card keeps fourPairs()'s text.
PairedSet withCards(std::vector<Card> cards, std::string title = "かな")
{
    PairedSet set = fourPairs();
    set.title = std::move(title);
    for (const Card& card : cards)
        (card.side == 0 ? set.pairs[card.pair].first : set.pairs[card.pair].second) = card.text;
    return set;
}

// fourPairs() and then count pairs with nothing typed yet.
PairedSet withEmptyPairs(int count)
{
    PairedSet set = fourPairs();
    // resize value-initialises the added pairs, so each has two empty cards; the
    // TwoEmptyPairsShareNoCard case expects them at indexes 4 and 5.
    set.pairs.resize(set.pairs.size() + count);
    return set;
}

// One problem as these tests compare it; the texts a problem carries are checked apart, through
// Told.
struct Found {
    ProblemKind kind;
    ProblemPlace place;
    int pair;
    int side;
    // Taken from SetProblem::stopsSaving(), so each case also pins whether a kind blocks saving or
    // only warns.
    bool stopsSaving;
    friend bool operator==(const Found&, const Found&) = default;
    friend void PrintTo(const Found& f, std::ostream* os)
    {
        *os << "{kind " << int(f.kind) << ", place " << int(f.place) << ", pair " << f.pair << ", side " << f.side
            << (f.stopsSaving ? ", stops}" : ", warns}");
    }
};

// Keeps checkCardSet's order, so each expected list fixes the reporting order too, e.g. the title
// problem before the pair problems in CharactersCodePage932CannotHold.
std::vector<Found> found(const PairedSet& set)
{
    std::vector<Found> result;
    for (const SetProblem& problem : checkCardSet(set))
        result.push_back({problem.kind, problem.place, problem.pair, problem.side, problem.stopsSaving()});
    return result;
}

// A problem on one card that blocks saving; a side of -1 means the problem is on the whole pair.
Found stops(ProblemKind kind, int pair, int side)
{
    return {kind, ProblemPlace::Pair, pair, side, true};
}

Found warns(ProblemKind kind, int pair, int side)
{
    return {kind, ProblemPlace::Pair, pair, side, false};
}

// Title problems carry -1 for both pair and side.
Found inTitle(ProblemKind kind, bool stopsSaving)
{
    return {kind, ProblemPlace::Title, -1, -1, stopsSaving};
}

// n pairs that share no card: "1a"/"1b", "2a"/"2b", ...
PairedSet distinctPairs(int n)
{
    PairedSet set{"t", {}};
    // With n = 17 the pairs run "1a"/"1b" to "17a"/"17b", all different, so only the number of
    // pairs can raise a problem.
    for (int i = 1; i <= n; ++i)
        set.pairs.push_back({std::to_string(i) + "a", std::to_string(i) + "b"});
    return set;
}

struct CheckCase {
    const char* name;
    PairedSet set;
    std::vector<Found> problems;
    friend void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }
};

class ChecksCardSet : public ::testing::TestWithParam<CheckCase> {};

TEST_P(ChecksCardSet, FindsEachProblemWhereItIs)
{
    // The found list must match exactly, order included; an empty list means checkCardSet reports
    // nothing.
    EXPECT_EQ(found(GetParam().set), GetParam().problems);
}

using K = ProblemKind;

// Shared cards are reported on the later pair with side -1, once per later pair; at kMaxPairs + 2
// pairs each unplayed pair warns before the single whole-set TooManyPairs problem.
INSTANTIATE_TEST_SUITE_P(
    CardSetChecks, ChecksCardSet,
    ::testing::Values(
        CheckCase{"CleanSet", fourPairs(), {}},
        CheckCase{"WordsNearEndAndInnerBlanksAreFine",
                  withCards({{0, 0, "ending"}, {1, 1, "e n d"}, {2, 0, "い ぬ"}, {3, 1, "ｎｅｄ"}}), {}},
        CheckCase{"EmptyOrBlankCards", withCards({{1, 1, ""}, {3, 0, " 　\r\n"}}),
                  {stops(K::EmptyItem, 1, 1), stops(K::EmptyItem, 3, 0)}},
        // Two rows just added: two empty cards are no card that both pairs have.
        CheckCase{"TwoEmptyPairsShareNoCard", withEmptyPairs(2),
                  {stops(K::EmptyItem, 4, 0), stops(K::EmptyItem, 4, 1), stops(K::EmptyItem, 5, 0),
                   stops(K::EmptyItem, 5, 1)}},
        CheckCase{"EveryDelimiterInACard", withCards({{0, 0, "a,b"}, {1, 0, "い、ぬ"}, {2, 1, "ね，こ"}}),
                  {stops(K::DelimiterInItem, 0, 0), stops(K::DelimiterInItem, 1, 0), stops(K::DelimiterInItem, 2, 1)}},
        CheckCase{"NulInACard", withCards({{2, 0, std::string("a\0b", 3)}}),
                  {stops(K::UnreadableCharacter, 2, 0)}},
        CheckCase{"EndMarkerAsEitherCard", withCards({{0, 0, "end"}, {2, 1, "ｅｎｄ"}}),
                  {stops(K::EndMarkerItem, 0, 0), stops(K::EndMarkerItem, 2, 1)}},
        CheckCase{"EndLookalikesWarnOnce",
                  withCards({{0, 0, "End"}, {0, 1, "END"}, {1, 0, " end"}, {2, 0, "ＥＮＤ"}, {3, 1, "ｅｎｄ\r\n"}}),
                  {warns(K::LooksLikeEndMarker, 0, 0), warns(K::LooksLikeEndMarker, 0, 1),
                   warns(K::LooksLikeEndMarker, 1, 0), warns(K::LooksLikeEndMarker, 2, 0),
                   warns(K::LooksLikeEndMarker, 3, 1)}},
        CheckCase{"BlanksAtEitherEnd", withCards({{0, 0, " あ"}, {1, 1, "イ\r\n"}, {3, 0, "　え"}}),
                  {warns(K::BlanksAtEdges, 0, 0), warns(K::BlanksAtEdges, 1, 1), warns(K::BlanksAtEdges, 3, 0)}},
        CheckCase{"CharactersCodePage932CannotHold",
                  withCards({{0, 1, "🐶"}, {1, 0, "〜"}, {2, 0, "～①ｱ\\~"}}, "✓かな"),
                  {inTitle(K::NotInCodePage932, false), warns(K::NotInCodePage932, 0, 1),
                   warns(K::NotInCodePage932, 1, 0)}},
        // Readings written whole, or with a 《 that is a letter, are fine.
        CheckCase{"ReadingsLeftOpen",
                  withCards({{0, 0, "猫《ねこ》"}, {0, 1, "犬《いぬ"}, {1, 0, "《え》"}, {2, 1, "猫《ね犬《いぬ》"}},
                            "ど｜動物《うぶつ"),
                  {inTitle(K::UnclosedReading, false), warns(K::UnclosedReading, 0, 1),
                   warns(K::UnclosedReading, 2, 1)}},
        CheckCase{"DelimiterInTitle", withCards({}, "どう、ぶつ"), {inTitle(K::DelimiterInItem, true)}},
        CheckCase{"EmptyTitle", withCards({}, ""), {inTitle(K::EmptyTitle, false)}},
        CheckCase{"CardsSharedWithAnEarlierPair",
                  PairedSet{"t", {{"いぬ", "犬"}, {"ねこ", "猫"}, {"犬", "dog"}, {"ねこ", "猫"}, {"とり", "とり"}}},
                  {warns(K::SharedCard, 2, -1), warns(K::SharedCard, 3, -1)}},
        CheckCase{"ThreePairsAreTooFew", PairedSet{"t", {{"a", "b"}, {"c", "d"}, {"e", "f"}}},
                  {{K::TooFewPairs, ProblemPlace::WholeSet, -1, -1, false}}},
        CheckCase{"NoPairs", PairedSet{"t", {}}, {{K::TooFewPairs, ProblemPlace::WholeSet, -1, -1, false}}},
        CheckCase{"FifteenPairsAreAllPlayed", distinctPairs(kMaxPairs), {}},
        CheckCase{"PairsPastTheFifteenthAreNotPlayed", distinctPairs(kMaxPairs + 2),
                  {warns(K::PairNotPlayed, kMaxPairs, -1), warns(K::PairNotPlayed, kMaxPairs + 1, -1),
                   {K::TooManyPairs, ProblemPlace::WholeSet, -1, -1, false}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the texts of the problems tell: the item as typed, the characters at
// fault and the other pair.
struct Told {
    std::string item;
    std::vector<std::string> characters;
    // -1 unless the problem points at another pair: the case with "イ" put on pair 3 expects 1, the
    // earlier pair it shares a card with.
    int otherPair;
    friend bool operator==(const Told&, const Told&) = default;
    friend void PrintTo(const Told& t, std::ostream* os)
    {
        *os << "{item \"" << t.item << "\", " << t.characters.size() << " characters, other pair " << t.otherPair
            << "}";
    }
};

std::vector<Told> told(const PairedSet& set)
{
    std::vector<Told> result;
    for (const SetProblem& problem : checkCardSet(set))
        result.push_back({problem.item, problem.characters, problem.otherPair});
    return result;
}

TEST(CardSetChecks, ProblemsCarryTheItemTheCharactersAtFaultAndTheOtherPair)
{
    // A card that starts with a line break gives one problem whose item keeps the line break as
    // typed and names no characters.
    EXPECT_THAT(told(withCards({{2, 1, "\r\nいぬ"}})), ElementsAre(Told{"\r\nいぬ", {}, -1}));
    // Two delimiters in one card give two problems, one per delimiter, in the order they stand in
    // the text.
    EXPECT_THAT(told(withCards({{0, 0, "い、ぬ,ね"}})),
                ElementsAre(Told{"い、ぬ,ね", {"、"}, -1}, Told{"い、ぬ,ね", {","}, -1}));
    // One problem names every character code page 932 lacks, each once in order of first
    // appearance: the second 🐶 is not repeated.
    EXPECT_THAT(told(withCards({{1, 0, "🐶〜🐶✓"}})), ElementsAre(Told{"🐶〜🐶✓", {"🐶", "〜", "✓"}, -1}));
    EXPECT_THAT(told(withCards({{3, 1, "イ"}})), ElementsAre(Told{"イ", {}, 1}));
    // Problems come in pair order, not in the order the cards were put in: the empty card on pair
    // 0 before "end" on pair 1.
    EXPECT_THAT(told(withCards({{1, 0, "end"}, {0, 0, ""}})), ElementsAre(Told{"", {}, -1}, Told{"end", {}, -1}));
    // The empty title's problem carries the empty title as its item.
    EXPECT_THAT(told(withCards({}, "")), ElementsAre(Told{"", {}, -1}));
}

TEST(CardSetChecks, FillableCountsNeedFourFiveSixEightAndTenPairs)
{
    // Each entry is a number of pairs and the card counts it can fill: 4 pairs give only 8, 10
    // pairs add 20, and 16 or 20 pairs give none.
    const std::vector<std::pair<int, std::vector<int>>> cases = {
        {3, {}}, {4, {8}}, {5, {8, 10}}, {7, {8, 10, 12}}, {8, {8, 10, 12, 16}}, {9, {8, 10, 12, 16}},
        {10, {8, 10, 12, 16, 20}}, {15, {8, 10, 12, 16, 20}}, {16, {}}, {20, {}}};
    for (const auto& [pairs, counts] : cases) {
        // Every pair is the same {"a", "b"}, so only how many there are can change the result.
        const PairedSet set{"t", std::vector<CardPair>(pairs, CardPair{"a", "b"})};
        EXPECT_EQ(fillableCounts(set), counts) << pairs << " pairs";
    }
}

TEST(PairedSet, ThePairsBeforeTheEndMarkerOrTheFirstFifteenWithoutOne)
{
    testing::TempDir dir;
    // Items are split at 、; the two after "end" make the title "どうぶつ", and "あまり" after the title
    // belongs to no pair.
    const CardSetFile withEnd =
        *readCardSetFile(dir.writeCp932("end.txt", "い ぬ、\r\n犬、ねこ、猫、end、どうぶつ、あまり、")).cards;
    // Blanks and line breaks inside items stay as typed: "\r\n犬" is one card.
    EXPECT_EQ(pairedSet(withEnd), (PairedSet{"どうぶつ", {{"い ぬ", "\r\n犬"}, {"ねこ", "猫"}}}));

    std::string noEnd;
    for (int i = 0; i < kSetSize; ++i)
        noEnd += std::to_string(i) + "、";
    // With no end marker the title stays empty and only kMaxPairs pairs are taken; the last of
    // them is items 28 and 29.
    const PairedSet set = pairedSet(*readCardSetFile(dir.writeCp932("noend.txt", noEnd)).cards);
    EXPECT_EQ(set.title, "");
    ASSERT_EQ(set.pairs.size(), std::size_t(kMaxPairs));
    EXPECT_EQ(set.pairs.back(), (CardPair{"28", "29"}));
}

}  // namespace
}  // namespace numorika
