// Stand-ins for the clock, the pause timer, the sound and the voice of a
// board under test, for the rules' tests and the windows' alike.
#pragma once

#include "board/board.h"

#include <chrono>
#include <string>
#include <vector>

namespace numorika::testing {

class FakeClock final : public Clock {
public:
    double seconds() const override { return now; }
    double now = 1000.0;
};

class RecordingSound final : public SoundOutput {
public:
    void play(const std::string& path) override { played.push_back(path); }
    void playAfterWords(const std::string& path) override
    {
        played.push_back(path);
        afterWords.push_back(path);
    }
    std::vector<std::string> played;
    // Of those, the ones that wait for the spoken words.
    std::vector<std::string> afterWords;
};

class RecordingWords final : public WordsOutput {
public:
    void prepareWords(const std::vector<std::string>& words) override { prepared.push_back(words); }
    void sayWords(const std::string& words) override { said.push_back(words); }
    void sayNews(const std::string& words) override
    {
        said.push_back(words);
        news.push_back(words);
    }
    void dropFaces() override { facesDroppedAfter.push_back(said.size()); }
    std::vector<std::vector<std::string>> prepared;
    // When faces not started were dropped: after how many words said.
    std::vector<std::size_t> facesDroppedAfter;
    // Faces and news, in the order they were said; the news alone.
    std::vector<std::string> said;
    std::vector<std::string> news;
};

// Remembers the length of every pause started; the test ends each one.
class RecordingPauseTimer final : public PauseTimer {
public:
    void start(std::chrono::milliseconds length) override { started.push_back(length); }
    std::vector<std::chrono::milliseconds> started;
};

// A set of card items, then "end" and a title.
inline CardSet cardSetOf(const std::vector<std::string>& items, const std::string& title = "どうぶつ")
{
    CardSet cards;
    int i = 0;
    for (const std::string& item : items)
        cards.items[i++] = item;
    cards.items[i++] = "end";
    cards.items[i] = title;
    cards.titleIndex = i;
    cards.title = title;
    return cards;
}

// "c0", "c1", ...
inline std::vector<std::string> numberedItems(int count)
{
    std::vector<std::string> items;
    for (int i = 0; i < count; ++i)
        items.push_back("c" + std::to_string(i));
    return items;
}

// A board with its own fakes.
struct BoardFixture {
    // kanjiReader, when given, reads the kanji of the cards for the news.
    explicit BoardFixture(std::uint64_t seed = 1, const WordFinder* kanjiReader = nullptr)
        : random(seed), kanjiReader(kanjiReader)
    {
    }

    FakeClock clock;
    ClockSeededRandom random;
    RecordingPauseTimer pause;
    RecordingSound sound;
    CuePlayer cues{sound};
    RecordingWords words;
    CardVoice voice{words, MissingForSpeech::Nothing, true};
    const WordFinder* kanjiReader;
    Board board{BoardServices{clock, random, cues, pause, &voice, kanjiReader}};

    // A new board laid out for count cards of cards, as the title window's
    // start opens it.
    void open(const CardSet& cards, int count)
    {
        board.prepare(cards, count);
        board.layOut(cards, count);
    }
};

}  // namespace numorika::testing
