// The board's よみあげ switch: where it sits, how it is reached, what it
// tells when the cards cannot be read aloud, and that it is remembered; and
// the words a game hands to the voice.
#include "app/read_aloud_choice.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QSettings>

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

// A click on the switch's box, at its left end.
void clickBox(QCheckBox* toggle)
{
    QTest::mouseClick(toggle, Qt::LeftButton, {}, QPoint(toggle->height() / 2, toggle->height() / 2));
}

// Between the board's buttons and its cards, over nothing else, at every
// count and for several players: every control of the board keeps its place.
TEST(ReadAloudSwitch, SitsBesideTheBoardsControlsAndCards)
{
    for (int players : {1, 4}) {
        for (int count : kCardCounts) {
            GameRig rig;
            rig.settings.players = players;
            rig.startBoard(kKanji, count);
            BoardWindow& board = rig.board();
            rig.deal();
            QCheckBox* toggle = readAloudSwitch(board);
            ASSERT_NE(toggle, nullptr);
            EXPECT_TRUE(toggle->isVisible());
            EXPECT_TRUE(board.rect().contains(toggle->geometry()));
            for (QWidget* other : board.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (other == toggle || !other->isVisible())
                    continue;
                EXPECT_FALSE(other->geometry().intersects(toggle->geometry()))
                    << other->objectName().toStdString() << " at " << count << " cards, " << players << " players";
            }
            EXPECT_EQ(toggle->text(), "よみあげ");
            EXPECT_TRUE(toggle->isChecked());
        }
    }
}

// Space flips it where Tab brings the player; the choice is kept as the
// game ends and the next run's board starts with it.
TEST(ReadAloudSwitch, TurnedByKeyboardAndRememberedForTheNextRun)
{
    TempDir dir;
    const QString storeFile = QString::fromStdString((dir.path() / "numorika.ini").string());
    EXPECT_TRUE(recalledReadAloud(QSettings(storeFile, QSettings::IniFormat)));  // on at first

    GameRig rig(MissingForSpeech::Nothing, recalledReadAloud(QSettings(storeFile, QSettings::IniFormat)));
    rig.startBoard(kAnimals, 8);
    BoardWindow& board = rig.board();
    QCheckBox* toggle = readAloudSwitch(board);
    ASSERT_TRUE(toggle->focusPolicy() & Qt::TabFocus);
    board.activateWindow();
    toggle->setFocus();

    for (bool on : {false, true, false}) {
        QTest::keyClick(toggle, Qt::Key_Space);
        EXPECT_EQ(toggle->isChecked(), on);
        EXPECT_EQ(rig.voice.wanted(), on);
        {
            QSettings store(storeFile, QSettings::IniFormat);
            keepReadAloud(store, rig.voice.wanted());
        }
        GameRig next(MissingForSpeech::Nothing, recalledReadAloud(QSettings(storeFile, QSettings::IniFormat)));
        next.startBoard(kAnimals, 8);
        EXPECT_EQ(readAloudSwitch(next.board())->isChecked(), on);
    }
}

// Turned off, a card turned says nothing; turned on again, the set's words
// are made ready and the next card is said, and the turn's news.
TEST(ReadAloudSwitch, OffSaysNothingAndOnAgainPreparesTheSet)
{
    GameRig rig(MissingForSpeech::Nothing, false);
    rig.startBoard(kAnimals, 8);
    EXPECT_FALSE(readAloudSwitch(rig.board())->isChecked());
    rig.deal();
    click(rig.card(0));
    EXPECT_TRUE(rig.words.said.empty());
    EXPECT_TRUE(rig.words.prepared.empty());

    clickBox(readAloudSwitch(rig.board()));
    ASSERT_EQ(rig.words.prepared.size(), 1u);
    EXPECT_EQ(rig.words.prepared[0].front(), rig.settings.cards.items[0]);
    click(rig.card(1));
    // The face, then how the turn went, by the same voice.
    const Board& board = rig.board().board();
    const bool pair = board.face(0).pair == board.face(1).pair;
    EXPECT_THAT(rig.words.said, ElementsAre(board.face(1).text, pair ? "そろった！" : "ざんねん"));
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
        GameRig rig(c.missing);
        rig.startBoard(kAnimals, 8);
        QCheckBox* toggle = readAloudSwitch(rig.board());
        EXPECT_FALSE(toggle->isEnabled());
        EXPECT_FALSE(toggle->isChecked());
        EXPECT_EQ(toggle->text(), c.text);
        rig.deal();
        click(rig.card(0));
        EXPECT_EQ(rig.board().board().slot(0).caption, rig.board().board().face(0).text);
        EXPECT_TRUE(rig.words.said.empty());
        EXPECT_TRUE(rig.words.prepared.empty());
    }
}

// A set read is made ready to say, every card of it, and the board the news
// it says often; each card clicked face up is said.
TEST(ReadAloudSwitch, ASetReadIsPreparedAndEachCardTurnedIsSaid)
{
    GameRig rig;
    rig.startBoard(kKanji, 8);
    ASSERT_EQ(rig.words.prepared.size(), 2u);
    EXPECT_EQ(rig.words.prepared[1], (std::vector<std::string>{"そろった！", "ざんねん"}));
    const std::vector<std::string>& prepared = rig.words.prepared[0];
    EXPECT_EQ(int(prepared.size()), rig.settings.cards.titleIndex - 1);
    EXPECT_EQ(prepared.front(), rig.settings.cards.items[0]);
    EXPECT_EQ(prepared.back(), rig.settings.cards.items[rig.settings.cards.titleIndex - 2]);
    rig.deal();
    click(rig.card(3));
    EXPECT_THAT(rig.words.said, ElementsAre(rig.board().board().face(3).text));
}

// The set remembered from the last run is read at start-up, and made ready
// to say as any set read.
TEST(ReadAloudSwitch, TheSetRememberedFromTheLastRunIsPreparedAtStart)
{
    GameRig rig;
    rig.settings.cardSetFile = kKanji;
    rig.title.showSettings();
    ASSERT_EQ(rig.words.prepared.size(), 1u);
    EXPECT_EQ(int(rig.words.prepared[0].size()), rig.settings.cards.titleIndex - 1);
}

}  // namespace
}  // namespace numorika
