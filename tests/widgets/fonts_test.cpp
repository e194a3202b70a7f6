// The game's fonts: a stand-in installed for each family the windows ask
// for, and bold that draws bold at every size.
#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QFontInfo>
#include <QImage>

#include <gtest/gtest.h>

namespace numorika {
namespace {

struct FamilyCase {
    const char* asked;
    const char* installed;
};

TEST(GameFonts, EachFamilyOfTheWindowsHasAnInstalledStandIn)
{
    for (const FamilyCase& c : {FamilyCase{kPGothic, "Noto Sans CJK JP"}, FamilyCase{"MS PGothic", "Noto Sans CJK JP"},
                                FamilyCase{kGothic, "Noto Sans Mono CJK JP"},
                                FamilyCase{"MS Gothic", "Noto Sans Mono CJK JP"}, FamilyCase{kPop, "Reggae One"}})
        EXPECT_EQ(QFontInfo(gameFont(c.asked, 12)).family(), c.installed) << c.asked;
}

// Dark pixels of text drawn with label in font.
int ink(const QString& text, const QFont& font)
{
    Label label(text, Alignment::Left, nullptr);
    label.setFont(font);
    label.resize(label.fontMetrics().horizontalAdvance(text) * 2, QFontInfo(font).pixelSize() * 2);
    const QImage image = label.grab().toImage();
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) > 0 && qGray(image.pixel(x, y)) < 128;
    return ink;
}

// Every bold size of the windows, the cards' largest letters and the win
// label's pop face included, draws visibly thicker than regular.
TEST(GameFonts, BoldIsBoldAtEverySize)
{
    for (const char* family : {kPGothic, kGothic, kPop})
        for (double points : {9.0, 12.0, 14.25, 26.25, 48.0, 80.25, 100.0}) {
            const int regular = ink("カード", gameFont(family, points));
            const int bold = ink("カード", gameFont(family, points, true));
            EXPECT_GT(bold, regular * 1.15) << family << " " << points;
        }
}

}  // namespace
}  // namespace numorika
