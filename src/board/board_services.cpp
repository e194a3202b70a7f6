#include "board/board_services.h"

#include <cmath>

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

long long wholePart(double value)
{
    return static_cast<long long>(std::floor(value));
}

}  // namespace numorika
