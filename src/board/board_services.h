// What the board needs from outside the game's rules: a clock, random
// numbers, the sound cues, a timer for the pause after a turn, and the voice
// that reads the cards aloud.
#pragma once

#include "sound/sound_cues.h"
#include "speech/card_voice.h"
#include "words/word_finder.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>

namespace numorika {

// Seconds on a clock that only moves forward; its zero is arbitrary.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

class SteadyClock final : public Clock {
public:
    double seconds() const override;
};

// Uniform numbers in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    // Starts a new sequence, taken from the system clock.
    virtual void reseed() = 0;
};

// A Mersenne Twister reseeded from the clock, or, when constructed with a
// seed, restarted from that seed at every reseed so that games repeat.
class ClockSeededRandom final : public RandomSource {
public:
    explicit ClockSeededRandom(std::optional<std::uint64_t> fixedSeed = std::nullopt);
    double next() override;
    void reseed() override;

private:
    std::optional<std::uint64_t> fixedSeed_;
    std::mt19937_64 engine_;
};

// Times the pause after the second card of a turn. The board starts it and
// waits, taking no turn meanwhile; whoever owns the timer calls
// Board::endPause() once the time is up.
class PauseTimer {
public:
    virtual ~PauseTimer() = default;
    virtual void start(std::chrono::milliseconds length) = 0;
};

struct BoardServices {
    Clock& clock;
    RandomSource& random;
    CuePlayer& cues;
    PauseTimer& pause;  // the board's own: no two boards share one
    CardVoice* voice = nullptr;  // none on a board that never speaks
    // Reads the kanji a card shows without a reading, for a screen reader's
    // voice, which cannot; none leaves them as written.
    const WordFinder* words = nullptr;
};

// Rounds down to a whole number.
long long wholePart(double value);

}  // namespace numorika
