// Where the spoken words of the cards and of the game's news are made and
// played.
#pragma once

#include <string>
#include <vector>

namespace numorika {

// Both calls return at once: the words are made and said in the background.
class WordsOutput {
public:
    virtual ~WordsOutput() = default;
    // Makes the words ready to say, those not made yet.
    virtual void prepareWords(const std::vector<std::string>& words) = 0;
    // Says words once they are made and the words being said are done: they
    // take the place of any words waiting to be said.
    virtual void sayWords(const std::string& words) = 0;
    // Says news of the game after the words wanted before them; the next
    // card's words do not take their place (see words_queue.h).
    virtual void sayNews(const std::string& words) = 0;
    // The cards face up were turned down or taken away: their words not
    // started yet are not said (news still are).
    virtual void dropFaces() = 0;
};

}  // namespace numorika
