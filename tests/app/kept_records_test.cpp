// The records as the game keeps them: a game won goes into them at once, the
// file is written off the game's thread, a file that cannot be written is
// said once after the result shows, and the game does not end before a
// write begun is done.
#include "app/kept_records.h"
#include "temp_files.h"
#include "window_test_support.h"

#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace numorika {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::BoardRig;
using testing::kAnimals;

// Finds every pair of the game dealt on board, one turn each.
void findEveryPair(Board& board, int count)
{
    for (const auto& [first, second] : testing::pairsOnBoard(board, count)) {
        board.turnCard(first);
        board.turnCard(second);
        board.endPause();
    }
}

TEST(KeptRecords, AFileThatCannotBeWrittenIsSaidOnceAndTheResultStillShows)
{
    ::numorika::testing::TempDir dir;
    BoardRig rig(kAnimals, 8);
    std::filesystem::create_directories(dir.path() / "records.txt");  // a folder in the way
    rig.records.file = dir.path() / "records.txt";
    rig.deal();
    for (const auto& [first, second] : testing::pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);

    auto* result = testing::control<QLabel>(&rig.board(), "resultLabel");
    EXPECT_TRUE(result->isVisible());
    EXPECT_THAT(result->text().toStdString(), HasSubstr("はじめての きろく！"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !rig.dialogs.messages.empty(); }));
    rig.keptRecords->finishWriting();
    QCoreApplication::processEvents();
    EXPECT_THAT(rig.dialogs.messages, ElementsAre("きろくを のこせませんでした。"));
    EXPECT_TRUE(rig.records.records.best(contentDigest(rig.settings.cards), 8)) << "kept for the run";
}

// Writes as the game does, but only after a while, as a slow disk would.
std::error_code slowSave(const GameRecords& records, const std::filesystem::path& path)
{
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return saveRecords(records, path);
}

struct WonGame : ::testing::Test {
    ::numorika::testing::TempDir dir;
    testing::BoardFixture game;
    testing::ScriptedDialogs dialogs;
    RecordBook book{{}, dir.path() / "records.txt"};

    WonGame()
    {
        game.open(testing::cardSetOf(testing::numberedItems(8)), 8);
        game.board.deal();
        findEveryPair(game.board, 8);
    }
};

TEST_F(WonGame, IsEnteredAtOnceAndWrittenBeforeTheGameEnds)
{
    KeptRecords kept(book, dialogs, slowSave);
    const auto beaten = kept.enterWonGame(game.board);
    ASSERT_TRUE(beaten);
    EXPECT_TRUE(kept.records().best(contentDigest(game.board.cards()), 8)) << "in memory before it is written";
    kept.finishWriting();
    EXPECT_EQ(loadRecords(*book.file).records, book.records);
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(WonGame, IsWrittenWhenTheKeeperGoesWithAWriteUnfinished)
{
    {
        KeptRecords kept(book, dialogs, slowSave);
        ASSERT_TRUE(kept.enterWonGame(game.board));
    }
    EXPECT_EQ(loadRecords(*book.file).records, book.records);
}

TEST_F(WonGame, OfSeveralPlayersIsNobodysRecordAndWritesNothing)
{
    testing::BoardFixture together;
    together.open(testing::cardSetOf(testing::numberedItems(8)), 8);
    together.board.setPlayers(2);
    together.board.deal();
    findEveryPair(together.board, 8);
    KeptRecords kept(book, dialogs, slowSave);
    EXPECT_FALSE(kept.enterWonGame(together.board));
    kept.finishWriting();
    EXPECT_FALSE(std::filesystem::exists(*book.file));
}

}  // namespace
}  // namespace numorika
