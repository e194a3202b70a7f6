// The colours of the windows: contrast measured as WCAG measures it, and
// letters that stand out on any card colour.
#include "widgets/colors.h"

#include <QColor>

#include <gtest/gtest.h>

#include <algorithm>

namespace numorika {
namespace {

// Each case gives a pair and its expected ratio to within 0.01; white with black gives 21 in
// either order, and a colour with itself gives 1.
TEST(Colours, ContrastRatioIsWcags)
{
    struct Case {
        QColor first;
        QColor second;
        double ratio;
    };
    // Grey 0x77 on white gives 4.48, just under the 4.5 that the next test requires.
    for (const Case& c : {Case{Qt::white, Qt::black, 21}, Case{Qt::black, Qt::white, 21},
                          Case{QColor(0x77, 0x77, 0x77), Qt::white, 4.48}, Case{Qt::blue, Qt::white, 8.59},
                          Case{Qt::red, Qt::white, 4.0}, Case{QColor(250, 128, 16), QColor(250, 128, 16), 1}})
        EXPECT_NEAR(contrastRatio(c.first, c.second), c.ratio, 0.01) << c.first.name().toStdString();
}

// Black or white, whichever stands out more. One of the two always reaches
// WCAG's 4.5 : 1, mid greys included.
TEST(Colours, LettersStandOutOnEveryCardColour)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    struct Case {
        const char* name;
        QColor back;
        QColor letters;
    };
    // Greys 117 and 118 are neighbours on either side of the point where the choice flips from
    // white to black, so the switch is pinned exactly.
    for (const Case& c : {Case{"the cards' light blue", QColor(192, 192, 255), black},
                          Case{"navy", QColor(0, 0, 128), white}, Case{"black", black, white},
                          Case{"white", white, black}, Case{"orange", QColor(250, 128, 16), black},
                          Case{"red", QColor(255, 0, 0), black}, Case{"blue", QColor(0, 0, 255), white},
                          Case{"green", QColor(0, 128, 0), white},
                          Case{"grey 118, the lightest grey black suits better", QColor(118, 118, 118), black},
                          Case{"grey 117, the darkest grey white suits better", QColor(117, 117, 117), white}}) {
        EXPECT_EQ(letterColorOn(c.back), c.letters) << c.name;
        EXPECT_GE(contrastRatio(c.back, c.letters), 4.5) << c.name;
    }
    double worst = 21;
    // Steps of 15 from 0 give 0, 15, ..., 255, so 18 values per channel and 5832 colours, both
    // extremes included; worst starts at 21, the highest ratio there is.
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 15) {
                const QColor back(red, green, blue);
                worst = std::min(worst, contrastRatio(back, letterColorOn(back)));
            }
    // Only the lowest ratio over the grid is checked, so a failure does not name the colour that
    // caused it.
    EXPECT_GE(worst, 4.5);
}

}  // namespace
}  // namespace numorika
