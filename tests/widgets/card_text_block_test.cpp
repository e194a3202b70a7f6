// A card's text set in the game's card font: lines that fit the card and
// break where Japanese may break, and readings in a band above their kanji.
#include "widgets/controls.h"
#include "widgets/fonts.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <vector>

namespace numorika {
namespace {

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

}  // namespace
}  // namespace numorika
