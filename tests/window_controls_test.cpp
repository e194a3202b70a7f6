// The window toolkit underneath the windows: fonts, colours, card faces and
// the folder the file dialog opens in.
#include "app/data_paths.h"
#include "board/board_layout.h"
#include "cards/card_set_reader.h"
#include "temp_files.h"
#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "windows/qt_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontInfo>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <utility>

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

// A card of a game of count cards, in slot's place, showing text with the
// letter size at points.
std::unique_ptr<CardButton> cardShowing(const QString& text, int count, int slot, int points)
{
    auto card = std::make_unique<CardButton>(QColor(192, 192, 255), nullptr);
    const SlotGeometry place = *slotGeometry(count, slot);
    card->resize(place.width, place.height);
    card->setLetterSize(points);
    card->setText(text);
    return card;
}

// The box that holds every dark pixel drawn on the card's face.
QRect darkPixelsOnFace(CardButton& card)
{
    const QRect face = card.faceRect();
    const QImage image = card.grab(face).toImage();
    QRect dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 100)
                dark |= QRect(face.left() + x, face.top() + y, 1, 1);
    return dark;
}

bool isAsciiLetterOrDigit(QChar c)
{
    return c.unicode() < 128 && c.isLetterOrNumber();
}

// Lines of Japanese never start with these, and never end with those.
const QString kNeverStartsALine = "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー」』）〕】〉》、。";
const QString kNeverEndsALine = "「『（〔【〈《";

// Every letter of the card inside its face, drawn where it was measured,
// on lines broken only where the language allows, and letters set smaller
// only as far as the card needs.
void expectReadable(CardButton& card, const std::string& what)
{
    const QRect face = card.faceRect();
    const TextBlock& block = card.captionBlock();
    const QRectF ink = block.inkRect(face, Placement::Middle);
    ASSERT_FALSE(ink.isEmpty()) << what;
    EXPECT_TRUE(QRectF(face).contains(ink)) << what;
    EXPECT_TRUE(ink.adjusted(-1, -1, 1, 1).contains(QRectF(darkPixelsOnFace(card)))) << what;

    const QStringList lines = block.lines();
    EXPECT_EQ(lines.join(""), QString(card.text()).remove('\r').replace('\n', QChar::LineSeparator)) << what;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QString& before = lines[i - 1];
        if (before.endsWith(QChar::LineSeparator))
            continue;  // broken where the text breaks
        EXPECT_FALSE(kNeverStartsALine.contains(lines[i].front())) << what << " line " << i;
        EXPECT_FALSE(kNeverEndsALine.contains(before.trimmed().back())) << what << " line " << i - 1;
        EXPECT_FALSE(isAsciiLetterOrDigit(before.back()) && isAsciiLetterOrDigit(lines[i].front()))
            << what << " line " << i;
    }

    // Letters set smaller still take up most of the face's width or height,
    // and their lines keep a sixteenth of an em, rounded up, clear of the
    // face's edges.
    const int em = QFontInfo(block.font()).pixelSize();
    if (em < QFontInfo(card.font()).pixelSize()) {
        EXPECT_TRUE(block.width() > 0.8 * face.width() || block.height() > 0.8 * face.height()) << what;
        const int clearance = (em + 15) / 16;
        EXPECT_LE(block.width(), face.width() - 2 * clearance) << what;
        EXPECT_LE(block.height(), face.height() - 2 * clearance) << what;
    }
}

std::string described(const QString& text, int count, int points)
{
    return QString("%1 on a card of %2 at %3 points").arg(text).arg(count).arg(points).toStdString();
}

// The letter size the board opens with, and the bar's largest.
constexpr std::array kLetterSizes = {48, 100};

TEST(CardFaces, EveryItemOfEveryBundledSetFitsItsCardAtEveryCount)
{
    for (const auto& file : std::filesystem::directory_iterator(std::string(NUMORIKA_DATA_DIR) + "/crdir")) {
        const CardSetReading reading = readCardSetFile(file.path());
        ASSERT_TRUE(reading.cards) << file.path();
        CardSet set;
        adoptCardSet(set, *reading.cards);
        for (int count : kCardCounts) {
            if (!set.fills(count))
                continue;
            for (int slot = 0; slot < count; ++slot)
                for (int points : kLetterSizes) {
                    const QString item = QString::fromStdString(set.items[slot]);
                    expectReadable(*cardShowing(item, count, slot, points), described(item, count, points));
                }
        }
    }
}

TEST(CardFaces, TeachersLongWordsFitEveryCardAndBreakOnlyWhereJapaneseAllows)
{
    const QStringList words = {
        "ありがとうございます", "「ありがとうございます」", "しんかんせん", "山（やま）",
        "ちょっとまってね", "ジャングルジムでキャッチボール", "きょうは、えんそく。", "ぞうさんの「はな」は、ながい。",
        "ライオンのあかちゃん", "strawberry", "blue sky", "あかい りんご", "くだもの\r\nfruit",
    };
    for (const QString& word : words)
        for (int count : kCardCounts)
            for (int points : kLetterSizes)
                expectReadable(*cardShowing(word, count, 0, points), described(word, count, points));
}

// Text that fits the card at the chosen size is set as the windows have
// always set it: at that size, and on the same lines.
TEST(CardFaces, TextThatFitsKeepsTheChosenSizeAndItsLines)
{
    struct Case {
        QString text;
        int count;
        int points;
    };
    for (const Case& c : {Case{"ねこ", 8, 48}, Case{"おおきい", 8, 48}, Case{"ありがとうございます", 8, 18},
                          Case{"blue sky", 20, 20}}) {
        const auto card = cardShowing(c.text, c.count, 0, c.points);
        const QRect face = card->faceRect();
        const TextBlock asEver(c.text, card->font(), face.width(), Alignment::Centred);
        const TextBlock& set = card->captionBlock();
        EXPECT_EQ(QFontInfo(set.font()).pixelSize(), QFontInfo(card->font()).pixelSize()) << c.text.toStdString();
        EXPECT_EQ(set.lines(), asEver.lines()) << c.text.toStdString();
        EXPECT_EQ(set.inkRect(face, Placement::Middle), asEver.inkRect(face, Placement::Middle)) << c.text.toStdString();
    }
}

// Set smaller, a word stays whole on its line when that costs its letters
// no more than a third of their size; a long one breaks.
TEST(CardFaces, ShrunkTextKeepsShortWordsWholeAndBreaksLongOnes)
{
    struct Case {
        QString text;
        int count;
        QStringList lines;
    };
    for (const Case& c : {Case{"おおきい", 12, {"おおきい"}}, Case{"ながい", 10, {"ながい"}},
                          Case{"ありがとう ございます", 8, {"ありがとう ", "ございます"}},
                          Case{"山（やま）", 8, {"山", "（やま）"}}})
        EXPECT_EQ(cardShowing(c.text, c.count, 0, 48)->captionBlock().lines(), c.lines) << c.text.toStdString();
    EXPECT_GT(cardShowing("ありがとうございます", 20, 0, 48)->captionBlock().lines().size(), 2);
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
