// Card sets as their authors see them, for the tests of the checks and of
// what the checks tell.
#pragma once

#include "cards/card_set_checks.h"

namespace numorika::testing {

// Four pairs of kana, and a title: a set without a problem.
inline PairedSet fourPairs()
{
    return {"かな", {{"あ", "ア"}, {"い", "イ"}, {"う", "ウ"}, {"え", "エ"}}};
}

}  // namespace numorika::testing
