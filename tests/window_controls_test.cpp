// The window toolkit underneath the windows: fonts, colours, card faces and
// the folder the file dialog opens in.
#include "qt/controls.h"
#include "qt/data_paths.h"
#include "windows/qt_dialogs.h"
#include "qt/fonts.h"
#include "temp_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <utility>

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

TEST(QtDialogs, SpeakJapanese)
{
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "&Open"), "開く(&O)");
}

TEST(Colours, KeptAsBlueGreenRed)
{
    EXPECT_EQ(toBgr(QColor(0x12, 0x34, 0x56)), 0x563412u);
    EXPECT_EQ(toQColor(0x563412u), QColor(0x12, 0x34, 0x56));
}

TEST(Colours, ContrastRatioIsWcags)
{
    struct Case {
        QColor first;
        QColor second;
        double ratio;
    };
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
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 15) {
                const QColor back(red, green, blue);
                worst = std::min(worst, contrastRatio(back, letterColorOn(back)));
            }
    EXPECT_GE(worst, 4.5);
}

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

QFont cardFont(int points)
{
    return gameFont(kPGothic, points, true);
}

TEST(CardFaces, ShortTextStaysOnOneLine)
{
    EXPECT_EQ(TextBlock("ねこ", cardFont(48), 149, Alignment::Centred).lines(), QStringList{"ねこ"});
}

// Wide text breaks where Japanese may break: never before a closing mark.
TEST(CardFaces, WideTextBreaksIntoLinesThatFitTheCard)
{
    const QString text = "ぞうさんの「はな」は、ながい。";
    const QFont font = cardFont(36);
    const TextBlock face(text, font, 149, Alignment::Centred);
    const QStringList lines = face.lines();
    EXPECT_GT(lines.size(), 2);
    EXPECT_EQ(lines.join(""), text);
    const QFontMetrics metrics(font);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line.trimmed()) * 0.92, 149) << line.toStdString();
        EXPECT_FALSE(line.startsWith("。") || line.startsWith("、") || line.startsWith("」")) << line.toStdString();
    }
}

TEST(CardFaces, LineBreaksInAnItemBreakTheFace)
{
    EXPECT_EQ(TextBlock("だい\r\nめい", cardFont(12), 149, Alignment::Centred).lines().size(), 2);
}

// Letters that do not fit stop at the card's border.
TEST(CardFaces, TextThatDoesNotFitIsCutInsideTheBorder)
{
    CardButton card(0x00FFC0C0u, nullptr);
    card.resize(126, 93);
    card.setText("ライオンのあかちゃん");
    card.setLetterSize(100);
    const QImage image = card.grab().toImage();
    const QRect face = card.faceRect();
    int inkOnFace = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = qGray(image.pixel(x, y)) < 60;
            if (face.contains(x, y))
                inkOnFace += dark;
            else
                EXPECT_FALSE(dark) << x << "," << y;
        }
    EXPECT_GT(inkOnFace, 1000);
}

class InDirectory {
public:
    explicit InDirectory(const std::filesystem::path& dir) : before_(std::filesystem::current_path())
    {
        std::filesystem::current_path(dir);
    }
    ~InDirectory() { std::filesystem::current_path(before_); }

private:
    std::filesystem::path before_;
};

TEST(CardSetFolder, IsCrdirOfTheCurrentDirectoryOrElseTheBundledSets)
{
    testing::TempDir dir;
    InDirectory here(dir.path());
    EXPECT_TRUE(QDir(cardSetFolder()).exists("doubutsu.txt"));
    EXPECT_EQ(cardSetFolder(), QDir(bundledDataDir()).filePath("crdir"));

    std::filesystem::create_directory(dir.path() / "crdir");
    EXPECT_EQ(std::filesystem::path(cardSetFolder().toStdString()), std::filesystem::absolute("crdir"));
}

}  // namespace
}  // namespace numorika
