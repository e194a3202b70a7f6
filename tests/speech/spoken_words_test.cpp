// The words the voice says for a card.
#include "speech/spoken_words.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

// What the voice says is what the card reads: its readings in place of
// their bases, every line of it; a picture card says the picture's name.
TEST(SpokenWords, ReadingsWinAndEveryLineIsSaid)
{
    const struct {
        const char* card;
        const char* said;
    } cases[] = {
        {"ねこ", "ねこ"},
        {"新幹線", "新幹線"},                            // the engine reads it
        {"漢字《かんじ》", "かんじ"},
        {"｜大きい犬《おおきいいぬ》", "おおきいいぬ"},  // a bar takes the base further back
        {"日々《ひび》の空《そら》", "ひびのそら"},
        {"猫《ねこ", "猫《ねこ"},                        // never closed: said as written
        {"いぬ\nねこ", "いぬ ねこ"},
        {"a\tb\rc", "a b c"},
        // A picture says its name, never its file's.
        {"e/いぬ.svg", "いぬ"},
        {"dog.png《わんわん》", "わんわん"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(spokenWords(c.card), c.said) << c.card;
}

}  // namespace
}  // namespace numorika
