/*
 * Sits between the game and a WordsOutput. It keeps the current set's words and the news list, so
 * both can go to prepareWords again when reading is switched back on, and it maps each card's text
 * to its words once per set. Every call that says or prepares anything does nothing unless
 * speaks() holds.
 */
#include "speech/card_voice.h"

#include "speech/spoken_words.h"

#include <utility>

namespace numorika {

CardVoice::CardVoice(WordsOutput& output, MissingForSpeech missing, bool on)
    : output_(output), missing_(missing), wanted_(on)
{
}

void CardVoice::setWanted(bool wanted)
{
    wanted_ = wanted;
    if (!speaks())
        return;
    // When reading comes on, the set's words and the news go out together in one list, set words
    // first.
    std::vector<std::string> words = setWords_;
    words.insert(words.end(), newsWords_.begin(), newsWords_.end());
    output_.prepareWords(words);
}

void CardVoice::prepare(const CardSet& cards)
{
    setWords_.clear();
    wordsOfCard_.clear();
    for (SpokenCard& spoken : spokenCards(cards)) {
        setWords_.push_back(spoken.words);
        wordsOfCard_.emplace(std::move(spoken.card), std::move(spoken.words));
    }
    if (speaks())
        output_.prepareWords(setWords_);
}

void CardVoice::sayCard(const std::string& cardText)
{
    if (!speaks())
        return;
    const auto known = wordsOfCard_.find(cardText);
    // A card that is not of the current set has its words worked out on the spot.
    output_.sayWords(known != wordsOfCard_.end() ? known->second : spokenWords(cardText));
}

void CardVoice::cardsTurnedDown()
{
    if (speaks())
        output_.dropFaces();
}

void CardVoice::prepareNews(const std::vector<std::string>& news)
{
    newsWords_ = news;
    if (speaks())
        output_.prepareWords(newsWords_);
}

void CardVoice::sayNews(const std::vector<std::string>& news)
{
    if (!speaks())
        return;
    for (const std::string& words : news)
        output_.sayNews(words);
}

}  // namespace numorika
