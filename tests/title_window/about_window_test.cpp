// The about window: its text, and how it closes.
#include "title_window/about_window.h"
#include "text_layout/text_block.h"
#include "window_test_support.h"

#include <QAccessible>
#include <QLabel>
#include <QListWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace numorika {
namespace {

using testing::GameRig;
using testing::click;
using testing::control;

constexpr QChar kFullWidthBlank(0x3000);

// Where each sentence of text begins: after each run of full-width blanks.
std::vector<qsizetype> sentenceStarts(const QString& text)
{
    std::vector<qsizetype> starts;
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text[i] != kFullWidthBlank && (i == 0 || text[i - 1] == kFullWidthBlank))
            starts.push_back(i);
    return starts;
}

// Where each line of a text block begins in its text.
std::vector<qsizetype> lineStarts(const TextBlock& block)
{
    std::vector<qsizetype> starts;
    qsizetype start = 0;
    for (const QString& line : block.lines()) {
        starts.push_back(start);
        start += line.size();
    }
    return starts;
}

TEST(AboutWindow, TellsHowToPlay)
{
    AboutWindow about;
    EXPECT_EQ(about.windowTitle(), "ヌモリカについて");
    EXPECT_EQ(control<QLabel>(&about, "titleLabel")->text(), "ヌモリカについて");
    EXPECT_EQ(control<QLabel>(&about, "summaryLabel")->text(), "ペアになるカードを2枚ずつ見つけて消していくゲームです。");
    const QString text = control<QLabel>(&about, "howToPlayLabel")->text();
    EXPECT_TRUE(text.contains("まず、\uFF62ファイル」のボタンを押して，"));
    EXPECT_TRUE(text.contains("そして、\uFF62スタート」"));
    EXPECT_TRUE(text.endsWith("データを区切っている記号は\"、\"でも\"，\"でも\",\"でもいいです。"));
}

// The runs of blanks between the sentences fill their lines, so that each
// sentence after the first begins a line of its own at the label's width,
// and every line shows in the window.
TEST(AboutWindow, EachSentenceBeginsALine)
{
    AboutWindow about;
    const QLabel* label = control<QLabel>(&about, "howToPlayLabel");
    const TextBlock block(label->text(), label->font(), label->width(), Alignment::Left);
    const std::vector<qsizetype> sentences = sentenceStarts(label->text());
    const std::vector<qsizetype> lines = lineStarts(block);
    ASSERT_GT(sentences.size(), 2u);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), sentences[0]), 0) << "the first sentence is indented";
    for (std::size_t i = 1; i < sentences.size(); ++i)
        EXPECT_EQ(std::count(lines.begin(), lines.end(), sentences[i]), 1) << "sentence " << i + 1;
    EXPECT_LE(block.height(), label->height());
    EXPECT_TRUE(about.rect().contains(label->geometry()));
}

// What a speech engine cannot read: a kanji, or a full-width digit or letter.
bool unreadableAloud(QChar c)
{
    const bool kanji = c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF;
    const bool fullWidthDigit = c.unicode() >= 0xFF10 && c.unicode() <= 0xFF19;
    const bool fullWidthLetter = (c.unicode() >= 0xFF21 && c.unicode() <= 0xFF3A) || (c.unicode() >= 0xFF41 && c.unicode() <= 0xFF5A);
    return kanji || fullWidthDigit || fullWidthLetter;
}

// The same help in kana, a line each, every line reached by the arrow keys
// and read by a screen reader, naming the board's keys.
TEST(AboutWindow, TellsItAgainInKanaALineAtATimeWithTheKeys)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    auto* list = control<QListWidget>(about, "kanaHelpList");
    ASSERT_TRUE(QTest::qWaitForWindowActive(about));
    EXPECT_EQ(QApplication::focusWidget(), list) << "the first line is read as the window opens";
    EXPECT_TRUE(about->rect().contains(list->geometry())) << "every line shows";
    EXPECT_GE(list->y(), 278) << "below the window's sentences, which keep their places";

    QStringList lines;
    QAccessibleInterface* read = QAccessible::queryAccessibleInterface(list);
    for (int row = 0; row < list->count(); ++row) {
        EXPECT_EQ(list->currentRow(), row);
        QAccessibleInterface* line = read->child(row);
        ASSERT_NE(line, nullptr);
        const QString name = line->text(QAccessible::Name);
        EXPECT_EQ(name, list->item(row)->text());
        EXPECT_TRUE(std::none_of(name.begin(), name.end(), unreadableAloud)) << name.toStdString();
        EXPECT_FALSE(list->visualItemRect(list->item(row)).isEmpty());
        lines << name;
        QTest::keyClick(list, Qt::Key_Down);
    }
    EXPECT_TRUE(about->isVisible());
    const QString all = lines.join('\n');
    for (const char* key : {"スペース", "エンター", "やじるし", "T：", "R：", "S：", "F11", "エスケープ"})
        EXPECT_TRUE(all.contains(QString::fromUtf8(key))) << key;
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible()) << "Esc closes it from the list too";
}

TEST(AboutWindow, ClickOnTheBackgroundClosesItAndOnALabelDoesNot)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    ASSERT_NE(about, nullptr);

    for (const char* label : {"titleLabel", "summaryLabel", "howToPlayLabel"})
        QTest::mouseClick(control<QLabel>(about, label), Qt::LeftButton);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(rig.title.about(), about);

    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(rig.title.about(), nullptr);

    click(control(&rig.title, "helpButton"));
    EXPECT_NE(rig.title.about(), nullptr);
    EXPECT_TRUE(rig.title.about()->isVisible());
}

TEST(AboutWindow, EscClosesIt)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_TRUE(about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(rig.title.about(), nullptr);
}

}  // namespace
}  // namespace numorika
