#include "text_layout/largest_fitting.h"

#include <algorithm>

namespace numorika {

// The guess comes first, then steps that double away from it, then halves
// between the last size that fitted and the first that did not.
int largestFitting(int low, int high, int guess, const std::function<bool(int)>& fits)
{
    guess = std::clamp(guess, low, high);
    if (fits(guess)) {
        low = guess;
        for (int step = 1; low < high; step *= 2) {
            const int next = std::min(high, low + step);
            if (!fits(next)) {
                high = next - 1;
                break;
            }
            low = next;
        }
    } else {
        high = guess - 1;
        for (int step = 1; low < high; step *= 2) {
            const int next = std::max(low + 1, high - step + 1);
            if (fits(next)) {
                low = next;
                break;
            }
            high = next - 1;
        }
    }
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

}  // namespace numorika
