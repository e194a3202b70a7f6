/*
 * Checks the card set, then the count, in that order, so an empty set reports NoCardSet rather
 * than TooFewCards.
 */
#include "board/start_refusal.h"

namespace numorika {

std::optional<StartRefusal> startRefusal(const CardSet& cards, int count)
{
    if (cards.isEmpty())
        return StartRefusal::NoCardSet;
    if (!cards.fills(count))
        return StartRefusal::TooFewCards;
    return std::nullopt;
}

}  // namespace numorika
