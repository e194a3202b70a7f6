// The board's よみあげ switch: where it sits, how it is reached, what it
// tells when the cards cannot be read aloud, and that it is remembered; and
// the words a game hands to the voice.
#include "window_test_support.h"

#include <QCheckBox>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using namespace numorika::testing;

QCheckBox* readAloudSwitch(BoardWindow& board)
{
    return control<QCheckBox>(&board, "readAloudSwitch");
}

struct StartedRig : GameRig {
    explicit StartedRig(int count = 8)
    {
        loadCardSet(kAnimals);
        chooseCount(count);
        start();
    }
};

// Between the board's buttons and its cards, over nothing else, at every
// count: every control of the board keeps its place.
TEST(ReadAloudSwitch, SitsBesideTheBoardsControlsAndCards)
{
    for (int count : kCardCounts) {
        StartedRig rig(count);
        BoardWindow& board = rig.board();
        QCheckBox* toggle = readAloudSwitch(board);
        ASSERT_NE(toggle, nullptr);
        EXPECT_TRUE(toggle->isVisible());
        EXPECT_TRUE(board.rect().contains(toggle->geometry()));
        for (QWidget* other : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (other == toggle || !other->isVisible())
                continue;
            EXPECT_FALSE(other->geometry().intersects(toggle->geometry()))
                << other->objectName().toStdString() << " at " << count << " cards";
        }
        EXPECT_EQ(toggle->text(), "よみあげ");
    }
}

TEST(ReadAloudSwitch, TurnedByKeyboardAndRememberedForTheNextRun)
{
    StartedRig rig;
    BoardWindow& board = rig.board();
    QCheckBox* toggle = readAloudSwitch(board);
    toggle->setChecked(true);
    ASSERT_TRUE(toggle->focusPolicy() & Qt::TabFocus);
    board.activateWindow();
    toggle->setFocus();

    for (bool on : {false, true}) {
        QTest::keyClick(toggle, Qt::Key_Space);
        EXPECT_EQ(toggle->isChecked(), on);
        EXPECT_EQ(rig.voice.wanted(), on);
        EXPECT_EQ(BoardWindow::readAloudRemembered(), on);
        // The next board and the next run start as the player left it.
        GameRig next;
        next.voice.setWanted(BoardWindow::readAloudRemembered());
        next.loadCardSet(kAnimals);
        next.start();
        EXPECT_EQ(readAloudSwitch(next.board())->isChecked(), on);
    }
}

// Without the engine, its dictionary or the voice, the switch is grey and
// tells what is missing; the game is otherwise the same.
TEST(ReadAloudSwitch, GreyAndTellsWhyWhenTheCardsCannotBeRead)
{
    const struct {
        MissingForSpeech missing;
        const char* text;
    } cases[] = {
        {MissingForSpeech::Program, "よみあげ（よみあげる プログラムが ありません）"},
        {MissingForSpeech::Dictionary, "よみあげ（よみあげる じしょが ありません）"},
        {MissingForSpeech::Voice, "よみあげ（こえの ファイルが ありません）"},
    };
    for (const auto& c : cases) {
        GameSettings settings;
        ScriptedDialogs dialogs;
        FakeClock clock;
        ClockSeededRandom random{1};
        RecordingSound sound;
        CuePlayer cues{sound};
        RecordingWords words;
        CardVoice voice{words, c.missing, true};
        RecordBook records;
        TitleWindow title{{settings, dialogs, {clock, random, cues, &voice}, records}};
        dialogs.files.push_back(kAnimals);
        click(control(&title, "fileButton"));
        click(control(&title, "startButton"));
        BoardWindow& board = *title.board();
        QCheckBox* toggle = readAloudSwitch(board);
        EXPECT_FALSE(toggle->isEnabled());
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_EQ(toggle->text(), c.text);
        click(control(&board, "dealButton"));
        click(board.card(0));
        EXPECT_TRUE(words.said.empty());
        EXPECT_TRUE(words.prepared.empty());
        board.close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// A set read is made ready to say; each card clicked face up is said.
TEST(ReadAloudSwitch, ASetReadIsPreparedAndEachCardTurnedIsSaid)
{
    StartedRig rig;
    ASSERT_EQ(rig.words.prepared.size(), 1u);
    const std::vector<std::string>& prepared = rig.words.prepared[0];
    EXPECT_EQ(int(prepared.size()), rig.settings.cards.titleIndex - 1);
    EXPECT_EQ(prepared.front(), rig.settings.cards.items[0]);
    rig.deal();
    click(rig.card(3));
    EXPECT_THAT(rig.words.said, ElementsAre(rig.board().board().face(3).text));
}

}  // namespace
}  // namespace numorika
