/*
 * Builds the pairs of a card set from a file that was read, and checks a paired set for problems.
 * checkCardSet checks the title first. Then, for each pair, it checks both cards, the pair against
 * earlier pairs, and whether the pair lies past the most the game reads. The whole set's pair
 * count comes last, so problems come out in that order. ItemChecks holds one item and where it
 * stands, and appends what it finds to a vector the caller owns. UTF-8 is split by hand, so each
 * character can be decoded, tested and reported as its own bytes.
 */
#include "cards/card_set_checks.h"

#include "cards/card_readings.h"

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
    // A character starts at every byte that is not a continuation byte (10xxxxxx). i reaches size
    // so that the last character is pushed, and empty text gives none.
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
    // The byte count alone picks the layout. あ, E3 81 82, gives 3 << 12 | 1 << 6 | 2 = 0x3042.
    switch (c.size()) {
    case 1: return bits(0, 0x7F);
    case 2: return bits(0, 0x1F) << 6 | bits(1, 0x3F);
    case 3: return bits(0, 0x0F) << 12 | bits(1, 0x3F) << 6 | bits(2, 0x3F);
    default: return bits(0, 0x07) << 18 | bits(1, 0x3F) << 12 | bits(2, 0x3F) << 6 | bits(3, 0x3F);
    }
}

}  // namespace

bool looksLikeEndMarker(const std::string& item)
{
    std::string folded;
    for (std::string_view c : characters(withoutBlanksAtEnds(item))) {
        char32_t letter = codePoint(c);
        // Full-width ！ to ～ map one to one onto ASCII ! to ~, so ＥＮＤ folds to END and then to end.
        // Other non-ASCII letters stay as bytes and never match.
        if (letter >= U'！' && letter <= U'～')
            letter -= U'！' - U'!';  // full-width to ASCII
        if (letter < 0x80)
            folded += char(std::tolower(int(letter)));
        else
            folded += c;
    }
    // The end marker itself is reported as EndMarkerItem instead.
    return folded == "end" && !isEndMarker(item);
}

namespace {

// The problems of one item, the title or a card, as they are added.
class ItemChecks {
public:
    // problems_ is a reference, so an ItemChecks must not outlive the vector it appends to.
    ItemChecks(std::vector<SetProblem>& problems, ProblemPlace place, int pair, int side, std::string item)
        : problems_(problems), place_(place), pair_(pair), side_(side), item_(std::move(item))
    {
    }

    void add(ProblemKind kind, std::vector<std::string> characters = {}, int otherPair = -1)
    {
        problems_.push_back({kind, place_, pair_, side_, item_, std::move(characters), otherPair});
    }

    // The checks of every character, for the title and the cards alike.
    void checkCharacters()
    {
        // Asked a character at a time only when the whole text does not fit.
        const bool fitsCp932 = cp932Holds(item_);
        std::vector<std::string> outsideCp932;
        for (std::string_view c : characters(item_)) {
            // A delimiter or NUL is reported each time it occurs and is not also tested against
            // the code page. Other missing characters are listed once each, in order of first
            // appearance.
            if (isDelimiter(codePoint(c)))
                add(ProblemKind::DelimiterInItem, {std::string(c)});
            else if (c == std::string_view("\0", 1))
                add(ProblemKind::UnreadableCharacter);
            else if (!fitsCp932 && !cp932Holds(c) &&
                     std::find(outsideCp932.begin(), outsideCp932.end(), c) == outsideCp932.end())
                outsideCp932.emplace_back(c);
        }
        if (!outsideCp932.empty())
            add(ProblemKind::NotInCodePage932, std::move(outsideCp932));
        if (hasUnclosedReading(item_))
            add(ProblemKind::UnclosedReading);
    }

    void checkCard()
    {
        // A blank-only item gets EmptyItem alone, and no other check runs.
        if (withoutBlanksAtEnds(item_).empty()) {
            add(ProblemKind::EmptyItem);
            return;
        }
        // At most one of these three applies: a real end marker, then a lookalike, then blanks at
        // the edges.
        if (isEndMarker(item_))
            add(ProblemKind::EndMarkerItem);
        else if (looksLikeEndMarker(item_))
            add(ProblemKind::LooksLikeEndMarker);
        else if (withoutBlanksAtEnds(item_).size() != item_.size())
            add(ProblemKind::BlanksAtEdges);
        checkCharacters();
    }

private:
    std::vector<SetProblem>& problems_;
    ProblemPlace place_;
    int pair_;
    int side_;
    std::string item_;
};

void checkTitle(const std::string& title, std::vector<SetProblem>& problems)
{
    ItemChecks checks(problems, ProblemPlace::Title, -1, -1, title);
    if (title.empty())
        checks.add(ProblemKind::EmptyTitle);
    checks.checkCharacters();
}

// A card of pair that an earlier pair has too: the first one found.
void checkSharedCards(const std::vector<CardPair>& pairs, int pair, std::vector<SetProblem>& problems)
{
    const CardPair& later = pairs[pair];
    for (int earlier = 0; earlier < pair; ++earlier) {
        for (const std::string& card : {later.first, later.second}) {
            const bool shared = !card.empty() && (card == pairs[earlier].first || card == pairs[earlier].second);
            if (shared) {
                // Returning at the first match gives a pair at most one SharedCard, naming the
                // earliest pair that shares a card. Empty cards never count.
                ItemChecks(problems, ProblemPlace::Pair, pair, -1, card).add(ProblemKind::SharedCard, {}, earlier);
                return;
            }
        }
    }
}

}  // namespace

PairedSet pairedSet(const CardSetFile& file)
{
    // With a title at 9, the end marker stands at 8, so 8 items make 4 pairs. Without a title, at
    // most 2 × 15 = 30 items are paired.
    const int cardItems = file.title ? file.titleIndex - 1 : std::min(file.itemsRead, 2 * kMaxPairs);
    PairedSet set{file.title.value_or(std::string()), {}};
    // An odd last item has no partner and is dropped.
    for (int i = 0; i + 1 < cardItems; i += 2)
        set.pairs.push_back({file.items[i], file.items[i + 1]});
    return set;
}

std::vector<int> fillableCounts(const PairedSet& set)
{
    if (int(set.pairs.size()) > kMaxPairs)
        return {};
    // The title of a set of n pairs stands at 2n + 1.
    return playableCounts(2 * int(set.pairs.size()) + 1);
}

bool SetProblem::stopsSaving() const
{
    // Listing every kind, with no default, lets a compiler's switch warning flag a new kind that
    // is left out.
    switch (kind) {
    case ProblemKind::EmptyItem:
    case ProblemKind::DelimiterInItem:
    case ProblemKind::UnreadableCharacter:
    case ProblemKind::EndMarkerItem:
        return true;
    case ProblemKind::LooksLikeEndMarker:
    case ProblemKind::BlanksAtEdges:
    case ProblemKind::NotInCodePage932:
    case ProblemKind::UnclosedReading:
    case ProblemKind::SharedCard:
    case ProblemKind::EmptyTitle:
    case ProblemKind::TooFewPairs:
    case ProblemKind::TooManyPairs:
    case ProblemKind::PairNotPlayed:
    case ProblemKind::PictureMissing:
    case ProblemKind::PictureUnreadable:
    case ProblemKind::PictureOutsideFolder:
        break;
    }
    return false;
}

std::vector<SetProblem> checkCardSet(const PairedSet& set)
{
    std::vector<SetProblem> problems;
    checkTitle(set.title, problems);
    for (int pair = 0; pair < int(set.pairs.size()); ++pair) {
        ItemChecks(problems, ProblemPlace::Pair, pair, 0, set.pairs[pair].first).checkCard();
        ItemChecks(problems, ProblemPlace::Pair, pair, 1, set.pairs[pair].second).checkCard();
        checkSharedCards(set.pairs, pair, problems);
        // Pair index 15 is the 16th pair, past kMaxPairs = (32 − 2) / 2 = 15.
        if (pair >= kMaxPairs)
            problems.push_back({.kind = ProblemKind::PairNotPlayed, .place = ProblemPlace::Pair, .pair = pair});
    }
    // kFewestPairs is 8 / 2 = 4. Fewer pairs fill no count.
    if (int(set.pairs.size()) < kFewestPairs)
        problems.push_back({.kind = ProblemKind::TooFewPairs, .place = ProblemPlace::WholeSet});
    if (int(set.pairs.size()) > kMaxPairs)
        problems.push_back({.kind = ProblemKind::TooManyPairs, .place = ProblemPlace::WholeSet});
    return problems;
}

}  // namespace numorika
