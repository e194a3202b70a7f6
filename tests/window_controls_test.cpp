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

#include <filesystem>
#include <fstream>
#include <functional>

#include <sys/stat.h>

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

TEST(FlatButtons, PaintTheirExactBackColour)
{
    FlatButton button("スタート", QColor(128, 128, 255), nullptr);
    button.resize(97, 65);
    EXPECT_EQ(button.grab().toImage().pixelColor(6, 6), QColor(128, 128, 255));
    button.setBackColor(QColor(255, 255, 128));
    EXPECT_EQ(button.grab().toImage().pixelColor(6, 6), QColor(255, 255, 128));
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

TEST(CardSetFolder, IsCrdirOfTheCurrentDirectoryOrElseTheBundledSets)
{
    testing::TempDir dir;
    testing::InDirectory here(dir.path());
    EXPECT_TRUE(QDir(cardSetFolder()).exists("doubutsu.txt"));
    EXPECT_EQ(cardSetFolder(), QDir(bundledDataDir()).filePath("crdir"));

    std::filesystem::create_directory(dir.path() / "crdir");
    EXPECT_EQ(std::filesystem::path(cardSetFolder().toStdString()), std::filesystem::absolute("crdir"));
}

// Only a crdir the file dialog can open as a folder counts.
TEST(CardSetFolder, IsTheBundledSetsWhenTheCurrentCrdirIsNoFolder)
{
    const QString bundled = QDir(bundledDataDir()).filePath("crdir");
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path& current)> make;
    } cases[] = {
        {"file", [](const auto& current) { std::ofstream(current / "crdir") << "a,b,"; }},
        {"namedPipe", [](const auto& current) { mkfifo((current / "crdir").c_str(), 0600); }},
        {"device", [](const auto& current) { std::filesystem::create_symlink("/dev/null", current / "crdir"); }},
        {"currentFolderRemoved", [](const auto& current) { std::filesystem::remove(current); }},
    };
    for (const Case& c : cases) {
        testing::TempDir dir;
        testing::InDirectory here(dir.path());
        c.make(dir.path());
        EXPECT_EQ(cardSetFolder(), bundled) << c.name;
    }
}

TEST(CardSetFolder, IsTheBundledSetsWhenTheCurrentCrdirCannotBeRead)
{
    const QString bundled = QDir(bundledDataDir()).filePath("crdir");
    testing::TempDir dir;
    std::filesystem::create_directory(dir.path() / "crdir");
    chmod((dir.path() / "crdir").c_str(), 0);
    chmod(dir.path().c_str(), 0755);
    testing::InDirectory here(dir.path());
    EXPECT_TRUE(testing::holdsForNobody([&] { return cardSetFolder() == bundled; }));
}

}  // namespace
}  // namespace numorika
