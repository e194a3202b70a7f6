// Small run-time services the game's rules rely on: a monotonic clock, a
// random source, whole parts, number texts and the current directory.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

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

// Holds the game still for a number of units, as after the second card
// of a turn.
class Pause {
public:
    virtual ~Pause() = default;
    virtual void pause(int units) = 0;
};

// A unit is a fixed wall-clock time: a mismatch (200 units) shows the two
// faces for 0.8 s, a match (100 units) for 0.4 s.
constexpr std::chrono::milliseconds kPauseUnit{4};

// Sleeps the thread, so a pause costs no processor time.
class SleepingPause final : public Pause {
public:
    void pause(int units) override;
};

// Rounds down to a whole number.
long long wholePart(double value);

enum class SignPosition { Blank, None };
// The decimal text of a whole number; with SignPosition::Blank a
// non-negative number gets a blank where a minus sign would stand (" 7").
std::string numberText(long long value, SignPosition sign);

// The process's current directory, without a trailing separator (so the
// root folder is the empty text). Nothing when it has no name any more: the
// folder the game was started from, or has been in since, was removed. Never
// throws for that.
std::optional<std::string> currentDirectory();

}  // namespace numorika
