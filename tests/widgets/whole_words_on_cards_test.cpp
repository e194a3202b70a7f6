// The words on a board's cards and its deal button, as a player sees them:
// every face whole and centred at one letter size, whatever the set, the
// count and the letter size chosen; only a word too long for the smallest
// letters breaks, and then as Japanese lets it.
#include "board/board_layout.h"
#include "board_window/board_window.h"
#include "cards/card_set_reader.h"
#include "widgets/controls.h"
#include "widgets/fonts.h"
#include "line_breaks.h"
#include "window_test_support.h"

#include <QFontInfo>
#include <QScrollBar>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <string>

namespace numorika {
namespace {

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
    // The faces as they stay, drawn at once: no card turning over.
    rig.settings.motion = false;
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
        // The sets' files, beside the pictures' folder.
        if (file.path().extension() != ".txt")
            continue;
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
