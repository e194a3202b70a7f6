// Players chosen on the title window: how many play, their names and
// whether the pairs are mixed.
#include "window_test_support.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace numorika {
namespace {

using testing::GameRig;
using testing::accessibleName;
using testing::click;
using testing::clickMixBox;
using testing::control;
using testing::nameEdit;
using testing::playersButton;

// The radio buttons are looked up by player count 1 to 4 and checked against one caption table
// indexed by count minus one; only the first starts checked, and the settings agree with it.
TEST(TitleWindowPlayers, FourRadioButtonsOneOfThemPressedAndAloneByDefault)
{
    GameRig rig;
    const char* captions[] = {"ひとりで", "ふたりで", "さんにんで", "よにんで"};
    for (int players = 1; players <= 4; ++players) {
        QAbstractButton* button = playersButton(rig.title, players);
        ASSERT_NE(button, nullptr) << players;
        EXPECT_EQ(accessibleName(button), captions[players - 1]);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->role(), QAccessible::RadioButton);
        // focusPolicy is a set of flags, so the test masks for TabFocus instead of comparing for
        // equality, and StrongFocus passes as well.
        EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus) << players;
        EXPECT_EQ(button->isChecked(), players == 1) << players;
    }
    EXPECT_EQ(rig.settings.players, 1);
    EXPECT_FALSE(control<QCheckBox>(&rig.title, "mixBox")->isChecked());
}

TEST(TitleWindowPlayers, ChoosingPlayersOpensTheirNamesOnly)
{
    GameRig rig;
    // Counts are visited out of order and end on 1, so the clicks both widen and narrow the set of
    // enabled name fields.
    for (int players : {3, 2, 4, 1}) {
        click(playersButton(rig.title, players));
        EXPECT_EQ(rig.settings.players, players);
        for (int player = 0; player < kMostPlayers; ++player)
            EXPECT_EQ(nameEdit(rig.title, player)->isEnabled(), player < players) << players << " " << player;
        for (int other = 1; other <= 4; ++other)
            EXPECT_EQ(playersButton(rig.title, other)->isChecked(), other == players);
    }
}

TEST(TitleWindowPlayers, ArrowKeysMoveAmongThePlayerButtons)
{
    GameRig rig;
    rig.title.show();
    rig.title.activateWindow();
    // Key clicks and setFocus only reach the buttons once the window is shown and active; the
    // ASSERT stops the test if it never becomes active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.title));
    playersButton(rig.title, 1)->setFocus();
    QTest::keyClick(playersButton(rig.title, 1), Qt::Key_Right);
    ASSERT_EQ(QApplication::focusWidget(), playersButton(rig.title, 2));
    // Space presses the button that Right moved the focus to, and that press sets the player
    // count.
    QTest::keyClick(playersButton(rig.title, 2), Qt::Key_Space);
    EXPECT_EQ(rig.settings.players, 2);
}

TEST(TitleWindowPlayers, NamesAndMixingGoToTheSettings)
{
    GameRig rig;
    click(playersButton(rig.title, 2));
    // keyClicks types letter by letter into field 1, the second player's; the settings follow
    // these edits, and setText below as well.
    QTest::keyClicks(nameEdit(rig.title, 1), "hana");
    EXPECT_EQ(rig.settings.playerNames[1], "hana");
    nameEdit(rig.title, 1)->setText("はな");
    EXPECT_EQ(rig.settings.playerNames[1], "はな");
    // Field 0 was never typed in, so its name stays empty while its placeholder shows the default.
    EXPECT_EQ(rig.settings.playerNames[0], "");
    EXPECT_EQ(accessibleName(nameEdit(rig.title, 0)), "いぬさんの なまえ");
    EXPECT_EQ(nameEdit(rig.title, 0)->placeholderText(), "いぬさん");
    clickMixBox(rig.title);
    EXPECT_TRUE(rig.settings.pairsMixed);
}

}  // namespace
}  // namespace numorika
