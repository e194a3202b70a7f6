// Whether a set's title fits the board's deal button, which the card-set
// editor asks at every key: a title just fitting, and one letter more.
#include "board_window/deal_button.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

std::string repeated(const std::string& unit, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += unit;
    return text;
}

struct FitCase {
    const char* name;
    std::string unit;
    int mostThatFit;
    friend void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }
};

class DealButtonTitle : public ::testing::TestWithParam<FitCase> {};

TEST_P(DealButtonTitle, FitsUpToItsLastLetter)
{
    const FitCase& c = GetParam();
    EXPECT_TRUE(titleFitsDealButton(repeated(c.unit, c.mostThatFit)));
    EXPECT_FALSE(titleFitsDealButton(repeated(c.unit, c.mostThatFit + 1)));
}

INSTANTIATE_TEST_SUITE_P(DealButton, DealButtonTitle,
                         ::testing::Values(FitCase{"Kana", "あ", 9}, FitCase{"WideLatin", "W", 9},
                                           FitCase{"KanaAndBlanks", "い ", 7}),
                         [](const auto& info) { return std::string(info.param.name); });

// The same answer as a deal button made in the board's font and laid out.
TEST(DealButton, TitleFitsAsABoardsButtonSetsItsCaption)
{
    FlatButton button(QString(), Qt::yellow, nullptr);
    button.setFont(boardButtonFont());
    button.resize(kDealButtonSize);
    for (const std::string& unit : {std::string("ね"), std::string("犬 "), std::string("m")}) {
        for (int letters = 1; letters <= 16; ++letters) {
            const std::string title = repeated(unit, letters);
            button.setText(dealCaption(title));
            EXPECT_EQ(titleFitsDealButton(title), button.captionBlock().height() <= button.faceRect().height())
                << title;
        }
    }
    EXPECT_EQ(dealCaption("どうぶつ"), "< どうぶつ > スタート");
}

}  // namespace
}  // namespace numorika
