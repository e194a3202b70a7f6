// Reading the cards aloud: a card's words are said when it turns face up,
// made ahead when its set is loaded, while the player wants them and the
// engine can say them. The same voice then says the game's news.
#pragma once

#include "cards/card_set.h"
#include "speech/speech_engine.h"
#include "speech/words_output.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace numorika {

class CardVoice {
public:
    CardVoice(WordsOutput& output, MissingForSpeech missing, bool on);

    // What keeps the cards from being read aloud, if anything.
    MissingForSpeech missing() const { return missing_; }
    // Whether the player wants the cards read aloud.
    bool wanted() const { return wanted_; }
    // Whether the cards are read aloud: wanted, and nothing missing.
    bool speaks() const { return wanted_ && missing_ == MissingForSpeech::Nothing; }

    void setWanted(bool wanted);
    // The set the cards come from now: the words of its cards are made ahead.
    void prepare(const CardSet& cards);
    // Says a card's words: those made for it ahead when it is of the set.
    void sayCard(const std::string& cardText);
    // The cards face up were turned down or taken away: a card's words not
    // made in time are not said after it.
    void cardsTurnedDown();
    // Says the game's news, in kana, one after another after the card's
    // words; nothing while the cards are not read aloud.
    void sayNews(const std::vector<std::string>& news);
    // News the game says often, made ahead as the set's words are, so that
    // they start as soon as the words before them end.
    void prepareNews(const std::vector<std::string>& news);

private:
    WordsOutput& output_;
    MissingForSpeech missing_;
    bool wanted_;
    std::vector<std::string> setWords_;
    std::vector<std::string> newsWords_;
    // The words of each card of the set, found once when the set is loaded
    // rather than again at every turn.
    std::unordered_map<std::string, std::string> wordsOfCard_;
};

}  // namespace numorika
