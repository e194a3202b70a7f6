// The voice says each turned card by its own words: those made when its set
// was loaded, or, for a card of no set loaded, its own reading of the card;
// and the game's news after them.
#include "speech/card_voice.h"
#include "board_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;

TEST(CardVoice, SaysAndPreparesTheWordsOnlyWhenWantedAndPossible)
{
    const CardSet set = testing::cardSetOf({"猫《ねこ》", "いぬ"});
    for (bool wanted : {false, true}) {
        for (MissingForSpeech missing : {MissingForSpeech::Nothing, MissingForSpeech::Program,
                                         MissingForSpeech::Dictionary, MissingForSpeech::Voice}) {
            testing::RecordingWords output;
            CardVoice voice(output, missing, wanted);
            voice.prepare(set);
            voice.prepareNews({"ざんねん"});
            voice.sayCard("猫《ねこ》");
            voice.sayNews({"ざんねん", "つぎは　ねこさん"});
            const bool speaks = wanted && missing == MissingForSpeech::Nothing;
            EXPECT_EQ(voice.speaks(), speaks);
            using Said = std::vector<std::string>;
            const Said heard = speaks ? Said{"ねこ", "ざんねん", "つぎは　ねこさん"} : Said{};
            EXPECT_EQ(output.said, heard);
            // The news wait behind the faces as news, not as a face.
            const Said news = speaks ? Said{"ざんねん", "つぎは　ねこさん"} : Said{};
            EXPECT_EQ(output.news, news);
            using Prepared = std::vector<std::vector<std::string>>;
            const Prepared expected = speaks ? Prepared{{"ねこ", "いぬ"}, {"ざんねん"}} : Prepared{};
            EXPECT_EQ(output.prepared, expected);
        }
    }
}

TEST(CardVoice, SwitchedOnPreparesTheSetAndTheNewsAlreadyGiven)
{
    testing::RecordingWords output;
    CardVoice voice(output, MissingForSpeech::Nothing, false);
    voice.prepare(testing::cardSetOf({"猫《ねこ》", "いぬ"}));
    voice.prepareNews({"そろった！", "ざんねん"});
    EXPECT_TRUE(output.prepared.empty());
    voice.setWanted(true);
    EXPECT_THAT(output.prepared, ElementsAre(ElementsAre("ねこ", "いぬ", "そろった！", "ざんねん")));
    voice.setWanted(false);
    voice.sayCard("いぬ");
    EXPECT_TRUE(output.said.empty());
    EXPECT_EQ(output.prepared.size(), 1u);
}

TEST(CardVoice, SaysEachCardByItsOwnWordsInTheSetOrNot)
{
    testing::RecordingWords output;
    CardVoice voice(output, MissingForSpeech::Nothing, true);
    voice.prepare(testing::cardSetOf({"猫《ねこ》", "犬《いぬ》", "日《ひ》", "日《にち》"}));
    for (const char* card : {"犬《いぬ》", "日《にち》", "日《ひ》", "花《はな》", "猫《ねこ》"})
        voice.sayCard(card);
    EXPECT_THAT(output.said, ElementsAre("いぬ", "にち", "ひ", "はな", "ねこ"));

    // A new set: a card of the old one is said as it reads, not left unsaid.
    output.said.clear();
    voice.prepare(testing::cardSetOf({"月《つき》"}));
    voice.sayCard("犬《いぬ》");
    voice.sayCard("月《つき》");
    EXPECT_THAT(output.said, ElementsAre("いぬ", "つき"));
}

}  // namespace
}  // namespace numorika
