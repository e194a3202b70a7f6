// Which words are made, and which are said next.
#include "speech/words_queue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;

TEST(WordsQueue, EachWordsMadeOnce)
{
    WordsQueue queue;
    EXPECT_THAT(queue.toMake({"いぬ", "ねこ", "いぬ"}), ElementsAre("いぬ", "ねこ"));
    EXPECT_THAT(queue.toMake({"ねこ", "とり"}), ElementsAre("とり"));
    queue.made("いぬ", "/cache/inu.wav");
    queue.made("とり", std::nullopt);
    EXPECT_THAT(queue.toMake({"いぬ", "とり", "さる"}), ElementsAre("さる"));
}

TEST(WordsQueue, TheLastCardsWordsWaitForBeingMadeAndForTheVoice)
{
    WordsQueue queue;
    queue.toMake({"いぬ", "ねこ", "とり"});
    queue.want("いぬ");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // not made yet
    queue.made("いぬ", "/cache/inu.wav");
    EXPECT_EQ(queue.takeNext(), "/cache/inu.wav");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // said once

    queue.made("ねこ", "/cache/neko.wav");
    queue.made("とり", "/cache/tori.wav");
    queue.want("ねこ");
    queue.want("とり");                         // replaces ねこ, which never started
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // いぬ is still being said
    queue.finished();
    EXPECT_EQ(queue.takeNext(), "/cache/tori.wav");
    queue.finished();
    EXPECT_EQ(queue.takeNext(), std::nullopt);
}

TEST(WordsQueue, WordsThatCannotBeMadeAreNeverSaid)
{
    WordsQueue queue;
    queue.toMake({"いぬ"});
    queue.want("いぬ");
    queue.made("いぬ", std::nullopt);
    EXPECT_EQ(queue.takeNext(), std::nullopt);
}

// A stand-in for the engine: writes the arguments it was given, one a line,

}  // namespace
}  // namespace numorika
