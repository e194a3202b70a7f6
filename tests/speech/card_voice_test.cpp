// The voice says each turned card by its own words: those made when its set
// was loaded, or, for a card of no set loaded, its own reading of the card.
#include "speech/card_voice.h"
#include "board_fakes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace numorika {
namespace {

using ::testing::ElementsAre;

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
