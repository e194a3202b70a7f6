// Which words the voice says next, and when.
#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace numorika {

// Words are said in the order they are wanted, each once it is made and once
// the voice is done with the words it is saying: words are never cut off.
// Two kinds wait their turn:
// - a card's face: the face of a card turned later replaces it while it has
//   not started (the player is at the new card);
// - the game's news (「そろった！」, 「つぎは　ねこさん」, the win): the
//   result of a turn must be heard, so the next card's face never drops it;
//   only news still waiting when a second face comes after it are dropped
//   (the child has gone on two cards, a whole turn further).
// A face not made by the time its card is turned down or taken away is
// dropped too: words are heard only while their card shows.
class WordsQueue {
public:
    // Of words, those neither made nor being made; from now on they are
    // being made.
    std::vector<std::string> toMake(const std::vector<std::string>& words);
    // Words made into file, or that cannot be made (no file): not waited for.
    void made(const std::string& words, std::optional<std::filesystem::path> file);

    // A card's face.
    void want(const std::string& words);
    // News of the game.
    void wantNews(const std::string& words);
    // The cards face up are turned down or taken away: their faces still
    // waiting are not said; news are.
    void dropFaces();
    // The voice is done with the words it was saying.
    void finished();
    // The file to say now, if the voice is free and the words first in line
    // are made; the voice is busy from then on. Words that cannot be made
    // are passed over.
    std::optional<std::filesystem::path> takeNext();

private:
    struct Waiting {
        std::string words;
        bool news;
        int facesSince;  // the faces wanted after these news
    };

    std::set<std::string> making_;
    std::map<std::string, std::optional<std::filesystem::path>> made_;
    std::deque<Waiting> waiting_;
    bool saying_ = false;
};

}  // namespace numorika
