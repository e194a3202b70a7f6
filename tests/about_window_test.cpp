// The about window: its text, and how it closes.
#include "window_test_support.h"
#include "windows/about_window.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace numorika {
namespace {

using testing::GameRig;
using testing::click;
using testing::control;

// The lengths of the runs of full-width blanks in text, in order.
std::vector<int> blankRuns(const QString& text)
{
    std::vector<int> runs;
    int run = 0;
    for (QChar c : text + QChar('.')) {
        if (c == QChar(0x3000)) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(AboutWindow, TellsHowToPlay)
{
    AboutWindow about;
    EXPECT_EQ(about.windowTitle(), "ヌモリカについて");
    EXPECT_EQ(about.size(), QSize(341, 278));
    EXPECT_EQ(control<QLabel>(&about, "titleLabel")->text(), "ヌモリカについて");
    EXPECT_EQ(control<QLabel>(&about, "summaryLabel")->text(), "ペアになるカードを2枚ずつ見つけて消していくゲームです。");
    const QString text = control<QLabel>(&about, "howToPlayLabel")->text();
    // Six runs in all: one before the first sentence and one before each later sentence.
    EXPECT_EQ(blankRuns(text), (std::vector<int>{1, 36, 26, 29, 17, 11}));
    EXPECT_TRUE(text.startsWith("\u3000まず、\uFF62ファイル」のボタンを押して，"));
    EXPECT_TRUE(text.contains("\u3000そして、\uFF62スタート」"));
    EXPECT_TRUE(text.contains("\u3000「スタート」のボタンで始まります。\u3000"));
    EXPECT_TRUE(text.endsWith("データを区切っている記号は\"、\"でも\"，\"でも\",\"でもいいです。"));
}

TEST(AboutWindow, ClickOnTheBackgroundClosesItAndOnALabelDoesNot)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    ASSERT_NE(about, nullptr);

    // Clicks on each label must leave the window open and the title's pointer to it unchanged.
    for (const char* label : {"titleLabel", "summaryLabel", "howToPlayLabel"})
        QTest::mouseClick(control<QLabel>(about, label), Qt::LeftButton);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(rig.title.about(), about);

    // A click at (5, 5) is taken as the window's own background; the window closes and the title's
    // pointer to it reads null.
    QTest::mouseClick(about, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(rig.title.about(), nullptr);

    // The help button then opens a fresh window.
    click(control(&rig.title, "helpButton"));
    EXPECT_NE(rig.title.about(), nullptr);
    EXPECT_TRUE(rig.title.about()->isVisible());
}

TEST(AboutWindow, EscClosesIt)
{
    GameRig rig;
    click(control(&rig.title, "helpButton"));
    AboutWindow* about = rig.title.about();
    // An ordinary key leaves the window open; only Escape closes it.
    QTest::keyClick(about, Qt::Key_A);
    EXPECT_TRUE(about->isVisible());
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    EXPECT_EQ(rig.title.about(), nullptr);
}

}  // namespace
}  // namespace numorika
