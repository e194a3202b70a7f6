// The board's news as the player hears them: by the game's own voice while
// it reads the cards aloud, each face and news in order and nothing to the
// screen reader; by the screen reader when it does not. The result is told
// once when the game ends, with every number in ASCII digits; R tells the
// last news again, S where the game is.
#include "window_test_support.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace numorika {
namespace {

using namespace numorika::testing;

// A dealt board of 8 cards, for players players; the second is はな.
struct NewsRig : GameRig {
    NewsRig(int players, bool readAloud) : GameRig(MissingForSpeech::Nothing, readAloud)
    {
        settings.players = players;
        settings.playerNames[1] = "はな";
        title.show();
        startBoard(kAnimals, 8);
        deal();
        pairs = pairsOnBoard(board().board(), 8);
    }
    std::string face(int slot) { return board().board().face(slot).text; }
    // How many of the screen reader's news labels hold text.
    int announcedTimes(const QString& text)
    {
        int times = 0;
        for (QLabel* label : board().findChildren<QLabel*>("announcer"))
            times += label->accessibleName() == text;
        return times;
    }
    bool nothingAnnounced()
    {
        for (QLabel* label : board().findChildren<QLabel*>("announcer"))
            if (!label->accessibleName().isEmpty())
                return false;
        return true;
    }
    // A key where the keyboard is on the board: at a card.
    void press(Qt::Key key)
    {
        card(pairs.back().second)->setFocus();
        QTest::keyClick(card(pairs.back().second), key);
    }
    std::vector<std::pair<int, int>> pairs;
};

// いぬさん misses, はな finds every pair and wins: the voice says it all in
// the order it happened, the result after the cheer, and the screen reader
// is told nothing of it.
TEST(BoardWindowNews, TheVoiceSaysATwoPlayersGameInOrderAndTheScreenReaderNothing)
{
    NewsRig rig(2, true);
    std::vector<std::string> heard{rig.face(rig.pairs[0].first), rig.face(rig.pairs[1].first), "ざんねん",
                                   "つぎは　はな"};
    rig.turnPair(rig.pairs[0].first, rig.pairs[1].first);
    for (const auto& [first, second] : rig.pairs) {
        heard.insert(heard.end(), {rig.face(first), rig.face(second), "そろった！"});
        if (first == rig.pairs.back().first) {
            rig.clock.now += 30.5;
            heard.insert(heard.end(), {"やったね！　30びょう", "いぬさん　0くみ　　はな　4くみ", "はなの かち！",
                                       "みんな よく がんばったね！"});
        }
        rig.turnPair(first, second);
    }
    EXPECT_EQ(rig.words.said, heard);
    EXPECT_TRUE(rig.nothingAnnounced());
    // The news said again and again were made ahead, as the board opened.
    EXPECT_EQ(rig.words.prepared.back(),
              (std::vector<std::string>{"そろった！", "ざんねん", "つぎは　いぬさん", "つぎは　はな"}));

    // Told once: a later pause's end and the clock say it no more.
    rig.endPause();
    rig.board().tick();
    EXPECT_EQ(rig.words.said, heard);
}

// With the voice off, the screen reader is told the cheer and then the
// result, each once, as a voice reads them; the voice says nothing.
TEST(BoardWindowNews, WithoutTheVoiceTheScreenReaderIsToldTheResultOnce)
{
    NewsRig rig(1, kReadAloudOff);
    for (const auto& [first, second] : rig.pairs) {
        if (first == rig.pairs.back().first)
            rig.clock.now += 107.5;
        rig.turnPair(first, second);
    }
    rig.endPause();
    EXPECT_EQ(rig.announcedTimes("やったね！　107びょう"), 1);
    EXPECT_EQ(rig.announcedTimes("じかん　107びょう　かいすう　4かい（はずれ　0かい）　はじめての きろく！"), 1);
    EXPECT_TRUE(rig.words.said.empty());
    // Found by Tab or flat review, each line is read with its numbers.
    EXPECT_EQ(control<QLabel>(&rig.board(), "resultLabel")->accessibleName(),
              "じかん　107びょう\nかいすう　4かい（はずれ　0かい）\nはじめての きろく！");
    EXPECT_EQ(control<QLabel>(&rig.board(), "resultLabel")->text(),
              "じかん　１０７びょう\nかいすう　４かい（はずれ　０かい）\nはじめての きろく！");
}

// R tells the last news again, S whose turn it is, each one's pairs and the
// clock: by the voice while it reads the cards aloud, by the screen reader
// otherwise; neither key changes what R tells next.
TEST(BoardWindowNews, RTellsTheLastNewsAgainAndSWhereTheGameIs)
{
    for (bool readAloud : {true, false}) {
        NewsRig rig(2, readAloud);
        rig.board().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&rig.board()));
        rig.clock.now += 12.5;
        rig.board().tick();
        rig.turnPair(rig.pairs[0].first, rig.pairs[1].first);
        const std::vector<QString> told{"つぎは　はな", "つぎは　はな。いぬさん　0くみ、はな　0くみ。12びょう",
                                        "つぎは　はな"};
        rig.press(Qt::Key_R);
        rig.press(Qt::Key_S);
        rig.press(Qt::Key_R);
        if (readAloud) {
            ASSERT_GE(rig.words.said.size(), 4u);
            const std::vector<std::string> last(rig.words.said.end() - 4, rig.words.said.end());
            EXPECT_EQ(last, (std::vector<std::string>{"つぎは　はな", told[0].toStdString(), told[1].toStdString(),
                                                      told[2].toStdString()}));
            EXPECT_TRUE(rig.nothingAnnounced());
        } else {
            // The news once, and twice again by R; the four labels in turn
            // still hold all of them.
            EXPECT_EQ(rig.announcedTimes(told[0]), 3);
            EXPECT_EQ(rig.announcedTimes(told[1]), 1);
            EXPECT_TRUE(rig.words.said.empty());
        }
    }
}

}  // namespace
}  // namespace numorika
