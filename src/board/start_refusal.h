// The checks a game must pass before the board opens.
#pragma once

#include "cards/card_set.h"

#include <optional>

namespace numorika {

// Why a game cannot start.
enum class StartRefusal {
    NoCardSet,    // no card set has been read
    TooFewCards,  // the set has fewer card items than the chosen count
};

// Nothing when a game of count cards of cards can start. The set must have
// that many card items before its end marker, so the marker, the title and
// whatever follows are never dealt as cards; a set without an end marker
// fills no count.
std::optional<StartRefusal> startRefusal(const CardSet& cards, int count);

}  // namespace numorika
