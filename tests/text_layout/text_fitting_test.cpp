// The largest letters at which words stay whole in a box, as the cards and
// buttons choose them: the same size as trying every size from the top down
// finds, however far it lies from where the search starts.
#include "text_layout/text_fitting.h"

#include <QFont>
#include <QFontInfo>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

// The floor passed to the search: the size returned when nothing larger fits.
constexpr int kSmallestPixels = 9;
// The margin inside the box that text must keep clear of.
constexpr int kMargin = 4;

// Tests use a bold Noto Sans CJK JP face at an exact pixel size.
QFont gothicAt(int pixels)
{
    QFont font(QStringLiteral("Noto Sans CJK JP"));
    font.setBold(true);
    font.setPixelSize(pixels);
    return font;
}

// The answer by brute force: every size from the top down.
int largestByTryingEverySize(const QStringList& texts, QSize box, int from, int to)
{
    // Sizes from `to` down to from + 1 are tried; `from` itself is returned without being tried.
    // For example, from 9 and to 12 tries 12, 11 and 10, then returns 9.
    for (int pixels = to; pixels > from; --pixels) {
        bool allFit = true;
        // && short-circuits, so once one text fails to fit the later texts are not measured at
        // that size.
        for (const QString& text : texts)
            allFit = allFit && fitsWhole(text, gothicAt(pixels), box, kMargin);
        if (allFit)
            return pixels;
    }
    return from;
}

struct FittingCase {
    std::string what;
    QStringList texts;
    QSize box;
};

// Boxes range from a card to a wide, low button and one too small for anything, plus a text with
// readings in 《》.
const std::vector<FittingCase> kCases = {
    {"one short word on a card", {QStringLiteral("いぬ")}, {90, 110}},
    {"words that wrap as they grow", {QStringLiteral("しろい くまの こども")}, {90, 110}},
    {"a long word that sets the width", {QStringLiteral("ティラノサウルス"), QStringLiteral("ねこ")}, {90, 110}},
    {"a wide, low button", {QStringLiteral("もういちど くばる")}, {220, 40}},
    {"a box too small for anything", {QStringLiteral("ながい ながい ことば")}, {24, 24}},
    {"kanji with their readings", {QStringLiteral("犬《いぬ》と猫《ねこ》")}, {90, 110}},
};

class LargestWholeWords : public testing::TestWithParam<FittingCase> {};

TEST_P(LargestWholeWords, IsTheLargestSizeAtWhichEveryTextFitsUpToTheFontsOwn)
{
    const FittingCase& fitting = GetParam();
    // The starting size caps the answer: brute force counts down from chosen, so the result may
    // not exceed it, even at 133.
    for (const int chosen : {12, 30, 64, 133}) {
        EXPECT_EQ(largestWholeWordsPixels(fitting.texts, gothicAt(chosen), fitting.box, kMargin, kSmallestPixels),
                  largestByTryingEverySize(fitting.texts, fitting.box, kSmallestPixels, chosen))
            << "chosen " << chosen << " pixels";
    }
}

TEST_P(LargestWholeWords, GrowsFromASizeThatFitsAsFarAsTryingEverySize)
{
    const FittingCase& fitting = GetParam();
    constexpr int kLargest = 133;
    for (const int chosen : {12, 30}) {
        // The size that fits is the floor the growing search starts from, and brute force counts
        // down from 133 to that same floor.
        const int fits = largestWholeWordsPixels(fitting.texts, gothicAt(chosen), fitting.box, kMargin,
                                                 kSmallestPixels);
        EXPECT_EQ(largerWholeWordsPixels(fitting.texts, gothicAt(kLargest), fitting.box, kMargin, fits),
                  largestByTryingEverySize(fitting.texts, fitting.box, fits, kLargest))
            << "grown from " << fits << " pixels";
    }
}

INSTANTIATE_TEST_SUITE_P(Texts, LargestWholeWords, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FittingCase>& info) {
                             // Cases are numbered because their descriptions contain spaces and
                             // kana, which gtest does not accept in test names.
                             return "Case" + std::to_string(info.index);
                         });

}  // namespace
}  // namespace numorika
