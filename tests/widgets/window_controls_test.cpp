// The window toolkit underneath the windows: fonts, colours and card faces.
#include "board/board_layout.h"
#include "cards/card_set_reader.h"
#include "widgets/colors.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "line_breaks.h"
#include "window_test_support.h"
#include "board_window/board_window.h"

#include <QFontInfo>
#include <QPainter>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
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

// A reading in small kana, centred over the letters it stands over, in its
// own band above their line; the block counts the band.
TEST(CardFaces, AReadingStandsCentredAboveItsLetters)
{
    const QFont font = cardFont(36);
    const TextBlock plain("大きい犬", font, 400, Alignment::Centred, Wrap::WholeWords);
    const TextBlock face("大《おお》きい犬《いぬ》", font, 400, Alignment::Centred, Wrap::WholeWords);
    EXPECT_EQ(face.lines(), QStringList{"大きい犬"});
    EXPECT_GT(face.height(), plain.height());
    const QRect box(0, 0, 400, 300);
    const std::vector<TextBlock::ReadingPlace> places = face.readingPlaces(box, Placement::InkCentred);
    ASSERT_EQ(places.size(), 2u);
    for (const TextBlock::ReadingPlace& place : places) {
        EXPECT_LE(place.kanaInk.bottom(), place.base.top() + 1);
        EXPECT_GE(place.kanaInk.top(), place.kana.top() - 1);
        EXPECT_NEAR(place.kanaInk.center().x(), place.baseInk.center().x(), 0.5);
        EXPECT_TRUE(place.base.contains(place.baseInk.center()));
        EXPECT_LT(place.kanaInk.height(), 0.6 * place.base.height());
    }
    // Each over its own kanji: 大 comes first, 犬 last.
    EXPECT_LT(places[0].base.right(), places[1].base.left());
    const QRectF ink = face.inkRect(box, Placement::InkCentred);
    EXPECT_LE(ink.top(), places[0].kanaInk.top());
}

// A reading wider than its kanji never runs into the next one's.
TEST(CardFaces, ReadingsSideBySideNeverTouch)
{
    const TextBlock face("百《ひゃく》円《えん》", cardFont(36), 600, Alignment::Centred, Wrap::WholeWords);
    const std::vector<TextBlock::ReadingPlace> places =
        face.readingPlaces(QRect(0, 0, 600, 300), Placement::InkCentred);
    ASSERT_EQ(places.size(), 2u);
    EXPECT_LT(places[0].kanaInk.right(), places[1].kanaInk.left());
    EXPECT_NEAR(places[0].kanaInk.center().x(), places[0].baseInk.center().x(), 0.5);
}

TEST(CardFaces, TextWithoutReadingsHasNoBandAndShowsItsMarks)
{
    const QFont font = cardFont(36);
    for (const QString text : {"いぬ", "ねこ《ねこ》", "猫《ねこ", "《》"}) {
        const TextBlock face(text, font, 1000, Alignment::Centred, Wrap::WholeWords);
        EXPECT_EQ(face.lines(), QStringList{text});
        EXPECT_EQ(face.height(), face.em()) << text.toStdString();
        EXPECT_TRUE(face.readingPlaces(QRect(0, 0, 1000, 300), Placement::InkCentred).empty());
    }
}

// Letters under one reading stay on one line, even where Japanese would
// let them break.
TEST(CardFaces, LettersUnderAReadingStayOnOneLine)
{
    const QFont font = cardFont(24);
    for (Wrap wrap : {Wrap::AllowedPoints, Wrap::WholeWords}) {
        const TextBlock face("｜あいうえおかきくけこ《よみ》", font, 120, Alignment::Centred, wrap);
        EXPECT_EQ(face.lines(), QStringList{"あいうえおかきくけこ"}) << int(wrap);
        const TextBlock plain("あいうえおかきくけこ", font, 120, Alignment::Centred, wrap);
        EXPECT_GT(plain.lines().size(), 1) << int(wrap);
    }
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

// The box that holds every dark pixel drawn on a button's face, inside its
// border.
QRect darkPixelsOnFace(CaptionButton& button)
{
    const QRect face = button.faceRect();
    const QImage image = button.grab(face).toImage();
    QRect dark;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 150)
                dark |= QRect(face.left() + x, face.top() + y, 1, 1);
    return dark;
}

// Lines of Japanese never start with these, and never end with those.
const QString kNeverStartsALine = "ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶー」』）〕】〉》、。";
const QString kNeverEndsALine = "「『（〔【〈《";

int pixelsOf(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

// A button's caption whole and readable: every letter drawn where it was
// measured, centred with as much room on the left as on the right and above
// as below, margin at least; lines broken only between words, unless
// wordsMayBreak, and then only where Japanese allows.
void expectWholeAndCentred(CaptionButton& button, int margin, bool wordsMayBreak, const std::string& what)
{
    const TextBlock& block = button.captionBlock();
    const QRect dark = darkPixelsOnFace(button);
    ASSERT_FALSE(dark.isEmpty()) << what;
    // Hinting moves an outline by up to a pixel.
    EXPECT_TRUE(block.inkRect(button.rect(), Placement::InkCentred).adjusted(-2, -2, 2, 2).contains(QRectF(dark)))
        << what;
    const int left = dark.left();
    const int right = button.width() - 1 - dark.right();
    const int top = dark.top();
    const int bottom = button.height() - 1 - dark.bottom();
    EXPECT_GE(std::min({left, right, top, bottom}), margin - 1) << what;
    EXPECT_LE(std::abs(left - right), 2) << what << ": " << left << " left, " << right << " right";
    EXPECT_LE(std::abs(top - bottom), 2) << what << ": " << top << " above, " << bottom << " below";

    const QStringList lines = block.lines();
    // The letters on the lines: without the readings over them.
    const QString text = shownText(button.text()).letters;
    EXPECT_EQ(lines.join(""), text) << what;
    if (!wordsMayBreak) {
        EXPECT_THAT(testing::breaksInsideWords(text, lines), ::testing::IsEmpty()) << what;
    }
    for (std::size_t at : testing::softBreaks(lines)) {
        EXPECT_FALSE(kNeverStartsALine.contains(text[at])) << what << " at " << at;
        EXPECT_FALSE(kNeverEndsALine.contains(text[at - 1])) << what << " at " << at;
    }
}

// A set of count cards and its title.
CardSet setOf(const QStringList& items, const std::string& title)
{
    CardSet set;
    for (qsizetype i = 0; i < items.size(); ++i)
        set.items[i] = items[i].toStdString();
    set.items[items.size()] = "end";
    set.items[items.size() + 1] = set.title = title;
    set.titleIndex = int(items.size()) + 1;
    return set;
}

// A board of a game of count cards of set, its letter size bar at points.
BoardWindow& boardOf(testing::GameRig& rig, const CardSet& set, int count, int points)
{
    rig.settings.cards = set;
    rig.settings.cardCount = count;
    rig.start();
    EXPECT_TRUE(rig.dialogs.messages.empty());
    testing::control<QScrollBar>(&rig.board(), "letterSizeBar")->setValue(points);
    return rig.board();
}

// Every card of the game at one letter size, never above the bar's: the
// largest at which every face fits whole; every face whole and centred.
void expectOneSizeOfWholeWords(BoardWindow& board, int count, const std::string& what)
{
    const int pixels = pixelsOf(board.card(0)->captionBlock().font());
    const int barPixels = pixelsOf(board.card(0)->font());
    EXPECT_LE(pixels, barPixels) << what;
    const int smallest = pixelsOf(cardFaceFont(7));
    QStringList faces;
    bool allFitOneLarger = pixels < barPixels;
    for (int i = 0; i < count; ++i) {
        CardButton& card = *board.card(i);
        const std::string which = what + " card " + std::to_string(i) + " " + card.text().toStdString();
        EXPECT_EQ(pixelsOf(card.captionBlock().font()), pixels) << which;
        const int margin = int(std::ceil(0.06 * card.width()));
        EXPECT_GE(card.captionMargin(), margin) << which;
        expectWholeAndCentred(card, margin, pixels == smallest, which);
        QFont larger = card.font();
        larger.setPixelSize(pixels + 1);
        allFitOneLarger = allFitOneLarger && fitsWhole(card.text(), larger, card.size(), card.captionMargin());
    }
    EXPECT_FALSE(allFitOneLarger) << what << ": fits at " << pixels + 1 << " pixels";
}

std::string described(const std::string& set, int count, int points)
{
    return set + " on " + std::to_string(count) + " cards at " + std::to_string(points) + " points";
}

// The letter size the board opens with, the bar's largest, and a small one.
constexpr std::array kLetterSizes = {48, 100, 12};

TEST(CardFaces, EveryItemOfEveryBundledSetIsWholeAndCentredAtOneSizeAtEveryCount)
{
    for (const auto& file : std::filesystem::directory_iterator(std::string(NUMORIKA_DATA_DIR) + "/crdir")) {
        const CardSetReading reading = readCardSetFile(file.path());
        ASSERT_TRUE(reading.cards) << file.path();
        CardSet set;
        adoptCardSet(set, *reading.cards);
        for (int count : kCardCounts) {
            if (!set.fills(count))
                continue;
            for (int points : kLetterSizes) {
                testing::GameRig rig;
                BoardWindow& board = boardOf(rig, set, count, points);
                expectOneSizeOfWholeWords(board, count, described(file.path().filename(), count, points));
            }
        }
    }
}

// The words teachers give their cards, pair by pair on boards of every count.
const QStringList kTeachersWords = {
    "りんご", "飛行機", "新幹線", "Hello", "おおきいりんご", "ありがとうございます", "「ありがとうございます」",
    "しんかんせん", "山（やま）", "ちょっとまってね", "ジャングルジムでキャッチボール", "きょうは、えんそく。",
    "ぞうさんの「はな」は、ながい。", "ライオンのあかちゃん", "strawberry", "blue sky", "あかい りんご",
    "くだもの\r\nfruit", "みどりのひよこ", "にゃあ", "１０まい", "ひこうき",
};

// Boards of every count dealt from the words in turn, at every letter size.
void expectWholeAndCentredOnEveryBoard(const QStringList& allWords)
{
    for (int count : kCardCounts)
        for (qsizetype first = 0; first < allWords.size(); first += count) {
            QStringList words;
            for (int i = 0; i < count; ++i)
                words << allWords[(first + i) % allWords.size()];
            const CardSet set = setOf(words, "ことば");
            for (int points : kLetterSizes) {
                testing::GameRig rig;
                BoardWindow& board = boardOf(rig, set, count, points);
                expectOneSizeOfWholeWords(board, count,
                                          described("words from " + std::to_string(first), count, points));
            }
        }
}

TEST(CardFaces, TeachersWordsAreWholeAndCentredAtOneSizeOnEveryBoard)
{
    expectWholeAndCentredOnEveryBoard(kTeachersWords);
}

// Readings over kanji count in the fitting: the kana above stay inside the
// margins, and the card's ink, readings and all, is centred.
TEST(CardFaces, WordsWithReadingsAreWholeAndCentredAtOneSizeOnEveryBoard)
{
    expectWholeAndCentredOnEveryBoard({"猫《ねこ》", "ねこ", "｜新幹線《しんかんせん》", "しんかんせん",
                                       "大《おお》きい犬《いぬ》", "おおきい いぬ", "百《ひゃく》", "ひゃく",
                                       "｜お茶《おちゃ》", "おちゃ", "日曜日《にちようび》の朝《あさ》", "にちようびの あさ"});
}

// A word too long for a card at the smallest letters the bar allows is the
// only kind that breaks, and then as the language lets it.
TEST(CardFaces, OnlyAWordTooLongAtTheSmallestSizeBreaks)
{
    QStringList words(8, "ねこ");
    words[0] = QString("supercalifragilistic").repeated(4);
    const CardSet set = setOf(words, "ながい");
    testing::GameRig rig;
    BoardWindow& board = boardOf(rig, set, 8, 48);
    EXPECT_EQ(pixelsOf(board.card(1)->captionBlock().font()), pixelsOf(cardFaceFont(7)));
    EXPECT_GT(board.card(0)->captionBlock().lines().size(), 1);
    expectOneSizeOfWholeWords(board, 8, "a long word");
}

// Deals until one brings word, and turns its card.
void expectADealShowsWhole(testing::GameRig& rig, BoardWindow& board, const QString& word)
{
    std::optional<int> slot;
    for (int deal = 0; deal < 20 && !slot; ++deal) {
        rig.deal();
        for (int i = 0; i < 8 && !slot; ++i)
            if (board.board().face(i).text == word.toStdString())
                slot = i;
    }
    ASSERT_TRUE(slot) << "no deal brought the word";
    CardButton& card = *board.card(*slot);
    testing::click(&card);
    ASSERT_EQ(card.text(), word);
    expectWholeAndCentred(card, card.captionMargin(), false, word.toStdString());
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pixelsOf(board.card(i)->captionBlock().font()), pixelsOf(card.captionBlock().font())) << i;
}

// With 「まぜる」 on, a deal may bring any pair of the set: from the first
// deal on, a long word from far down the set is whole, at the letter size
// of every other card. 「まぜる」 is on when the board opens, and its cards
// face up show the letter size its deals keep, or is turned on while it is
// open.
TEST(CardFaces, AMixedDealKeepsAWordFromFarDownTheSetWhole)
{
    const QString longWord = "ありがとうございました";
    QStringList words(8, "ねこ");
    words << longWord << longWord;
    for (const bool mixedWhenOpened : {true, false}) {
        SCOPED_TRACE(mixedWhenOpened ? "mixed when the board opened" : "mixed while the board is open");
        testing::GameRig rig;
        rig.settings.pairsMixed = mixedWhenOpened;
        BoardWindow& board = boardOf(rig, setOf(words, "ことば"), 8, 48);
        const int openedPixels = pixelsOf(board.card(0)->captionBlock().font());
        rig.settings.pairsMixed = true;
        expectADealShowsWhole(rig, board, longWord);
        if (mixedWhenOpened) {
            EXPECT_EQ(pixelsOf(board.card(0)->captionBlock().font()), openedPixels);
        }
    }
}

// The deal button's caption is set the same way: whole, centred, smaller
// only when the title needs it.
TEST(CardFaces, TheDealButtonsCaptionIsWholeAndCentred)
{
    struct Case {
        std::string title;
        bool smaller;
    };
    for (const Case& c : {Case{"どうぶつ", false},
                          Case{"いろいろな どうぶつの なきごえを あつめた カード", true}}) {
        const CardSet set = setOf(QStringList(8, "ねこ"), c.title);
        testing::GameRig rig;
        BoardWindow& board = boardOf(rig, set, 8, 48);
        auto* deal = testing::control<CaptionButton>(&board, "dealButton");
        expectWholeAndCentred(*deal, deal->captionMargin(), false, c.title);
        EXPECT_EQ(pixelsOf(deal->captionBlock().font()) < pixelsOf(deal->font()), c.smaller) << c.title;
        EXPECT_EQ(deal->font(), boardButtonFont()) << c.title;
    }
}

}  // namespace
}  // namespace numorika
