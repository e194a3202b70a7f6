#include "speech/card_voice.h"

#include "speech/spoken_words.h"

namespace numorika {

CardVoice::CardVoice(WordsOutput& output, MissingForSpeech missing, bool on)
    : output_(output), missing_(missing), wanted_(on)
{
}

void CardVoice::setWanted(bool wanted)
{
    wanted_ = wanted;
    if (speaks())
        output_.prepareWords(setWords_);
}

void CardVoice::prepare(const std::vector<std::string>& cardTexts)
{
    setWords_.clear();
    for (const std::string& text : cardTexts)
        setWords_.push_back(spokenWords(text));
    if (speaks())
        output_.prepareWords(setWords_);
}

void CardVoice::sayCard(const std::string& cardText)
{
    if (speaks())
        output_.sayWords(spokenWords(cardText));
}

}  // namespace numorika
