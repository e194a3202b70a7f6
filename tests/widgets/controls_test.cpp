// The controls the windows are made of, as a player sees them: flat buttons
// in their exact colour, and a card's reading drawn above its kanji.
#include "widgets/controls.h"

#include <QImage>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

namespace numorika {
namespace {

TEST(FlatButtons, PaintTheirExactBackColour)
{
    FlatButton button("スタート", QColor(128, 128, 255), nullptr);
    button.resize(97, 65);
    EXPECT_EQ(button.grab().toImage().pixelColor(6, 6), QColor(128, 128, 255));
    button.setBackColor(QColor(255, 255, 128));
    EXPECT_EQ(button.grab().toImage().pixelColor(6, 6), QColor(255, 255, 128));
}

// The darkest and the lightest grey on a button's face.
std::pair<int, int> greysOnFace(CaptionButton& button)
{
    const QImage image = button.grab(button.faceRect()).toImage();
    int darkest = 255;
    int lightest = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            darkest = std::min(darkest, qGray(image.pixel(x, y)));
            lightest = std::max(lightest, qGray(image.pixel(x, y)));
        }
    return {darkest, lightest};
}

TEST(FlatButtons, LettersStandOutOnTheirColourAndGreyOutWhenDisabled)
{
    FlatButton button("8まい", QColor(0, 0, 128), nullptr);
    button.resize(97, 41);
    EXPECT_GT(greysOnFace(button).second, 240);  // white on navy
    button.setBackColor(QColor(128, 255, 128));
    EXPECT_LT(greysOnFace(button).first, 20);  // black on light green
    button.setEnabled(false);
    EXPECT_GT(greysOnFace(button).first, 60);
}

// Rows of a grabbed card that hold dark pixels, as runs of rows: each
// run's top and bottom, and its leftmost and rightmost dark pixel.
struct InkBand {
    int top;
    int bottom;
    int left;
    int right;
};

std::vector<InkBand> inkBands(const QImage& image)
{
    std::vector<InkBand> bands;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        int left = image.width();
        int right = -1;
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 150) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inBand = false;
            continue;
        }
        if (!inBand)
            bands.push_back({y, y, left, right});
        InkBand& band = bands.back();
        band.bottom = y;
        band.left = std::min(band.left, left);
        band.right = std::max(band.right, right);
        inBand = true;
    }
    return bands;
}

// On the card itself: the reading's letters above the kanji, smaller and
// narrower, centred over them.
TEST(CardFaces, ACardDrawsTheReadingAboveItsKanji)
{
    QWidget parent;
    CardButton card(QColor(255, 255, 255), &parent);
    card.resize(200, 150);
    card.setText("日本《にほん》");
    card.setCaptionPixels(40);
    const QRect face = card.faceRect().adjusted(4, 4, -4, -4);
    const std::vector<InkBand> bands = inkBands(card.grab(face).toImage());
    ASSERT_EQ(bands.size(), 2u);
    const InkBand& kana = bands[0];
    const InkBand& kanji = bands[1];
    EXPECT_LT(kana.bottom, kanji.top);
    EXPECT_LT(kana.bottom - kana.top, kanji.bottom - kanji.top);
    EXPECT_LT(kana.right - kana.left, kanji.right - kanji.left);
    EXPECT_LE(std::abs((kana.left + kana.right) - (kanji.left + kanji.right)), 4);
}

}  // namespace
}  // namespace numorika
