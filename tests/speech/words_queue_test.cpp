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

TEST(WordsQueue, WordsThatCannotBeMadeAreNeverSaidNorHoldUpTheNext)
{
    WordsQueue queue;
    queue.toMake({"いぬ", "そろった！"});
    queue.want("いぬ");
    queue.wantNews("そろった！");
    queue.made("いぬ", std::nullopt);
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // the news are not made yet
    queue.made("そろった！", "/cache/sorotta.wav");
    EXPECT_EQ(queue.takeNext(), "/cache/sorotta.wav");
}

// A face made only after its card was turned down is never said; the news
// after it, and words being said already, are.
TEST(WordsQueue, AFaceNotMadeWhileItsCardShowsIsDropped)
{
    WordsQueue queue;
    queue.toMake({"いぬ", "ねこ", "ざんねん", "うし"});
    queue.made("いぬ", "/cache/inu.wav");
    queue.made("ざんねん", "/cache/zannen.wav");
    queue.want("いぬ");
    EXPECT_EQ(queue.takeNext(), "/cache/inu.wav");
    queue.want("ねこ");
    queue.wantNews("ざんねん");
    queue.dropFaces();                          // the pause ends
    queue.made("ねこ", "/cache/neko.wav");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // いぬ is still being said
    queue.finished();
    EXPECT_EQ(queue.takeNext(), "/cache/zannen.wav");
    queue.finished();
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // ねこ is not said late

    // The next card turned after the drop is said as soon as it is made.
    queue.want("うし");
    EXPECT_EQ(queue.takeNext(), std::nullopt);
    queue.made("うし", "/cache/ushi.wav");
    EXPECT_EQ(queue.takeNext(), "/cache/ushi.wav");
}

// A card's words made late are said as soon as they are, while it is the
// last card turned; made only after the next card was turned, never.
TEST(WordsQueue, AFaceMadeLateIsSaidUnlessTheNextCardWasTurnedFirst)
{
    WordsQueue queue;
    queue.toMake({"いぬ", "ねこ", "うし"});
    queue.want("いぬ");
    EXPECT_EQ(queue.takeNext(), std::nullopt);
    queue.made("いぬ", "/cache/inu.wav");
    EXPECT_EQ(queue.takeNext(), "/cache/inu.wav");
    queue.finished();

    queue.want("ねこ");
    queue.want("うし");  // the next card, before ねこ is made
    queue.made("ねこ", "/cache/neko.wav");
    EXPECT_EQ(queue.takeNext(), std::nullopt);  // ねこ is not said late
    queue.made("うし", "/cache/ushi.wav");
    EXPECT_EQ(queue.takeNext(), "/cache/ushi.wav");
    queue.finished();
    EXPECT_EQ(queue.takeNext(), std::nullopt);
}

// Everything made, the voice busy with the first words until the test lets
// it go: what is wanted meanwhile, and what is heard after, in order.
struct WaitingCase {
    const char* name;
    std::vector<std::pair<std::string, bool>> wanted;  // words, and whether news
    std::vector<std::string> heard;
};

void PrintTo(const WaitingCase& c, std::ostream* os) { *os << c.name; }

class WordsWaiting : public ::testing::TestWithParam<WaitingCase> {};

TEST_P(WordsWaiting, AreHeardInOrderAndTheTurnsResultIsKept)
{
    WordsQueue queue;
    std::vector<std::string> heard;
    for (const auto& [words, news] : GetParam().wanted) {
        queue.toMake({words});
        queue.made(words, "/cache/" + words);
        news ? queue.wantNews(words) : queue.want(words);
        // The first words start at once; the voice stays busy with them.
        if (heard.empty())
            heard.push_back(queue.takeNext().value_or("nothing").filename().string());
    }
    queue.finished();
    while (const auto file = queue.takeNext()) {
        heard.push_back(file->filename().string());
        queue.finished();
    }
    EXPECT_EQ(heard, GetParam().heard);
}

INSTANTIATE_TEST_SUITE_P(
    WordsQueue, WordsWaiting,
    ::testing::Values(
        WaitingCase{"NewsFollowTheirFaceWhole",
                    {{"いぬ", false}, {"ねこ", false}, {"ざんねん", true}, {"つぎは　ねこさん", true}},
                    {"いぬ", "ねこ", "ざんねん", "つぎは　ねこさん"}},
        WaitingCase{"TheNextCardsFaceKeepsTheTurnsResult",
                    {{"いぬ", false}, {"ざんねん", true}, {"つぎは　ねこさん", true}, {"うし", false}},
                    {"いぬ", "ざんねん", "つぎは　ねこさん", "うし"}},
        WaitingCase{"ATurnFurtherTheOldResultIsDropped",
                    {{"いぬ", false}, {"ざんねん", true}, {"うし", false}, {"とり", false}},
                    {"いぬ", "とり"}},
        WaitingCase{"NewsOfTheNextTurnOutliveItsFirstFace",
                    {{"いぬ", false}, {"ざんねん", true}, {"うし", false}, {"そろった！", true}, {"とり", false}},
                    {"いぬ", "そろった！", "とり"}},
        WaitingCase{"NewsAreNeverDroppedByNews",
                    {{"いぬ", false}, {"そろった！", true}, {"やったね！　45びょう", true}, {"じかん　45びょう", true}},
                    {"いぬ", "そろった！", "やったね！　45びょう", "じかん　45びょう"}}),
    [](const ::testing::TestParamInfo<WaitingCase>& info) { return std::string(info.param.name); });

// A stand-in for the engine: writes the arguments it was given, one a line,

}  // namespace
}  // namespace numorika
