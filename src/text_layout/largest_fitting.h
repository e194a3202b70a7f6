// The search for the largest letters that fit, each size tried costing a font
// engine of its own: few sizes tried when the first guess is good.
#pragma once

#include <functional>

namespace numorika {

// The largest size from low to high at which fits holds, where it holds at
// every size below one where it does, and low is where it holds or the least
// size allowed. A guess that is the answer costs two sizes; one d sizes away,
// about twice log2(d) more. No size is tried twice, and none outside low to
// high; low itself only when it is the guess.
int largestFitting(int low, int high, int guess, const std::function<bool(int)>& fits);

}  // namespace numorika
