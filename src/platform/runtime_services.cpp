/*
 * Standard-library versions of the game's clock, random source and pause, plus number-text and
 * current-directory helpers. ClockSeededRandom seeds its 64-bit Mersenne Twister when constructed
 * and at every reseed, from the fixed seed if one was given and otherwise from the system clock's
 * tick count.
 */
#include "platform/runtime_services.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <thread>

namespace numorika {

double SteadyClock::seconds() const
{
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

ClockSeededRandom::ClockSeededRandom(std::optional<std::uint64_t> fixedSeed)
    : fixedSeed_(fixedSeed)
{
    reseed();
}

double ClockSeededRandom::next()
{
    // The top 53 bits give every double in [0, 1) on a 2^-53 grid; unlike
    // std::generate_canonical this can never round up to 1.
    return static_cast<double>(engine_() >> 11) * 0x1.0p-53;
}

void ClockSeededRandom::reseed()
{
    const auto now = std::chrono::system_clock::now().time_since_epoch().count();
    engine_.seed(fixedSeed_.value_or(static_cast<std::uint64_t>(now)));
}

void SleepingPause::pause(int units)
{
    std::this_thread::sleep_for(units * kPauseUnit);
}

long long wholePart(double value)
{
    // floor rounds toward minus infinity, so -2.5 gives -3, not -2.
    return static_cast<long long>(std::floor(value));
}

std::string numberText(long long value, SignPosition sign)
{
    const std::string digits = std::to_string(value);
    // For example, 7 gives " 7" while -7 gives "-7"; with SignPosition::None, 7 gives "7".
    if (sign == SignPosition::Blank && value >= 0)
        return " " + digits;
    return digits;
}

std::optional<std::string> currentDirectory()
{
    std::error_code error;
    std::string path = std::filesystem::current_path(error).string();
    if (error)
        return std::nullopt;
    // Trailing slashes are trimmed, so "/" becomes the empty text.
    while (!path.empty() && path.back() == '/')
        path.pop_back();
    return path;
}

}  // namespace numorika
