#include "cards/card_set_checks.h"

#include "cards/card_set_report.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace numorika {
namespace {

// The characters of UTF-8 text, each as its own bytes.
std::vector<std::string_view> characters(std::string_view utf8)
{
    std::vector<std::string_view> chars;
    std::size_t start = 0;
    for (std::size_t i = 1; i <= utf8.size(); ++i) {
        const bool continues = i < utf8.size() && (static_cast<unsigned char>(utf8[i]) & 0xC0) == 0x80;
        if (!continues) {
            chars.push_back(utf8.substr(start, i - start));
            start = i;
        }
    }
    return chars;
}

char32_t codePoint(std::string_view c)
{
    const auto bits = [&](std::size_t i, unsigned mask) { return char32_t(static_cast<unsigned char>(c[i]) & mask); };
    switch (c.size()) {
    case 1: return bits(0, 0x7F);
    case 2: return bits(0, 0x1F) << 6 | bits(1, 0x3F);
    case 3: return bits(0, 0x0F) << 12 | bits(1, 0x3F) << 6 | bits(2, 0x3F);
    default: return bits(0, 0x07) << 18 | bits(1, 0x3F) << 12 | bits(2, 0x3F) << 6 | bits(3, 0x3F);
    }
}

// "End", "ＥＮＤ", " end": what a person might take for the end marker.
bool looksLikeEndMarker(const std::string& item)
{
    std::string folded;
    for (std::string_view c : characters(withoutBlanksAtEnds(item))) {
        char32_t letter = codePoint(c);
        if (letter >= U'！' && letter <= U'～')
            letter -= U'！' - U'!';  // full-width to ASCII
        if (letter < 0x80)
            folded += char(std::tolower(int(letter)));
        else
            folded += c;
    }
    return folded == "end" && !isEndMarker(item);
}

std::string quoted(const std::string& text)
{
    return "「" + withInvisiblesShown(text) + "」";
}

std::string sideName(int side)
{
    return side == 0 ? "ひだり" : "みぎ";
}

// The problems of one item, the title or a card, as they are added.
class ItemChecks {
public:
    ItemChecks(std::vector<SetProblem>& problems, ProblemPlace place, int pair, int side)
        : problems_(problems), place_(place), pair_(pair), side_(side)
    {
    }

    void add(ProblemKind kind, std::string text)
    {
        problems_.push_back({kind, place_, pair_, side_, std::move(text)});
    }

    // The checks of every character, for the title and the cards alike.
    void checkCharacters(const std::string& text, const std::string& noun)
    {
        // Asked a character at a time only when the whole text does not fit.
        const bool fitsCp932 = cp932Holds(text);
        std::string outsideCp932;
        for (std::string_view c : characters(text)) {
            if (isDelimiter(codePoint(c)))
                add(ProblemKind::DelimiterInItem, quoted(text) + "の「" + std::string(c) +
                                                      "」は くぎりの しるしなので、" + noun + "に つかえません。");
            else if (c == std::string_view("\0", 1))
                add(ProblemKind::UnreadableCharacter, "よめない もじ（NUL）が はいって います。");
            else if (!fitsCp932 && !cp932Holds(c) && outsideCp932.find(c) == std::string::npos)
                outsideCp932 += "「" + std::string(c) + "」";
        }
        if (!outsideCp932.empty())
            add(ProblemKind::NotInCodePage932,
                outsideCp932 + "は シフトJISに ない もじなので、UTF-8の ファイルに しか かけません。");
    }

    void checkCard(const std::string& item)
    {
        if (withoutBlanksAtEnds(item).empty()) {
            add(ProblemKind::EmptyItem, sideName(side_) + "の カードに なにも かいて ありません。");
            return;
        }
        if (isEndMarker(item))
            add(ProblemKind::EndMarkerItem, quoted(item) + "は おわりの しるしなので、カードに つかえません。");
        else if (looksLikeEndMarker(item))
            add(ProblemKind::LooksLikeEndMarker, quoted(item) + "は ふつうの カードに なります。"
                                                                 "おわりの しるしは「end」か「ｅｎｄ」だけです。");
        else if (withoutBlanksAtEnds(item).size() != item.size())
            add(ProblemKind::BlanksAtEdges,
                quoted(item) + "の はじめか おわりに、くうはくや かいぎょうが あります。カードにも でます。");
        checkCharacters(item, "カード");
    }

private:
    std::vector<SetProblem>& problems_;
    ProblemPlace place_;
    int pair_;
    int side_;
};

void checkTitle(const std::string& title, std::vector<SetProblem>& problems)
{
    ItemChecks checks(problems, ProblemPlace::Title, -1, -1);
    if (title.empty())
        checks.add(ProblemKind::EmptyTitle, "だいめいが ありません。");
    checks.checkCharacters(title, "だいめい");
}

// A card of pair that an earlier pair has too: the first one found.
void checkSharedCards(const std::vector<CardPair>& pairs, int pair, std::vector<SetProblem>& problems)
{
    const CardPair& later = pairs[pair];
    for (int earlier = 0; earlier < pair; ++earlier) {
        for (const std::string& card : {later.first, later.second}) {
            const bool shared = !card.empty() && (card == pairs[earlier].first || card == pairs[earlier].second);
            if (shared) {
                ItemChecks(problems, ProblemPlace::Pair, pair, -1)
                    .add(ProblemKind::SharedCard, std::to_string(earlier + 1) + "ばんめの ペアにも" + quoted(card) +
                                                      "が あります。ちがう ペアの カードは、おなじ もじでも そろいません。");
                return;
            }
        }
    }
}

}  // namespace

PairedSet pairedSet(const CardSetFile& file)
{
    const int cardItems = file.title ? file.titleIndex - 1 : std::min(file.itemsRead, 2 * kMaxPairs);
    PairedSet set{file.title.value_or(std::string()), {}};
    for (int i = 0; i + 1 < cardItems; i += 2)
        set.pairs.push_back({file.items[i], file.items[i + 1]});
    return set;
}

std::vector<int> fillableCounts(const PairedSet& set)
{
    // The title of a set of n pairs stands at 2n + 1.
    return playableCounts(2 * int(set.pairs.size()) + 1);
}

bool SetProblem::stopsSaving() const
{
    switch (kind) {
    case ProblemKind::EmptyItem:
    case ProblemKind::DelimiterInItem:
    case ProblemKind::UnreadableCharacter:
    case ProblemKind::EndMarkerItem:
        return true;
    case ProblemKind::LooksLikeEndMarker:
    case ProblemKind::BlanksAtEdges:
    case ProblemKind::NotInCodePage932:
    case ProblemKind::SharedCard:
    case ProblemKind::EmptyTitle:
    case ProblemKind::TooFewPairs:
        break;
    }
    return false;
}

std::vector<SetProblem> checkCardSet(const PairedSet& set)
{
    std::vector<SetProblem> problems;
    checkTitle(set.title, problems);
    for (int pair = 0; pair < int(set.pairs.size()); ++pair) {
        ItemChecks(problems, ProblemPlace::Pair, pair, 0).checkCard(set.pairs[pair].first);
        ItemChecks(problems, ProblemPlace::Pair, pair, 1).checkCard(set.pairs[pair].second);
        checkSharedCards(set.pairs, pair, problems);
    }
    const int fewestPairs = kCardCounts.front() / 2;
    if (int(set.pairs.size()) < fewestPairs)
        problems.push_back({ProblemKind::TooFewPairs, ProblemPlace::WholeSet, -1, -1,
                            "ペアが " + std::to_string(fewestPairs) + "くみ ないと、どの まいすうでも あそべません。"});
    return problems;
}

std::string describeWithPlace(const SetProblem& problem)
{
    switch (problem.place) {
    case ProblemPlace::Title:
        return "だいめい: " + problem.text;
    case ProblemPlace::Pair:
        return std::to_string(problem.pair + 1) + "ばんめの ペア: " + problem.text;
    case ProblemPlace::WholeSet:
        break;
    }
    return problem.text;
}

}  // namespace numorika
