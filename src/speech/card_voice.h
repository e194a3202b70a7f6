// Reading the cards aloud: a card's words are said when it turns face up,
// made ahead when its set is loaded, while the player wants them and the
// engine can say them.
#pragma once

#include "cards/card_set.h"
#include "speech/speech_engine.h"

#include <string>
#include <vector>

namespace numorika {

// Where spoken words are made and played, in the background: both return at
// once.
class WordsOutput {
public:
    virtual ~WordsOutput() = default;
    // Makes the words ready to say, those not made yet.
    virtual void prepareWords(const std::vector<std::string>& words) = 0;
    // Says words once they are made and the words being said are done: they
    // take the place of any words waiting to be said.
    virtual void sayWords(const std::string& words) = 0;
};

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
    void sayCard(const std::string& cardText);

private:
    WordsOutput& output_;
    MissingForSpeech missing_;
    bool wanted_;
    std::vector<std::string> setWords_;
};

}  // namespace numorika
