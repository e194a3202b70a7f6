// Where the cards lie on a board of the rules: for the tests, and the
// programs they run, that play a game through to its end.
#pragma once

#include "board/board.h"

namespace numorika::testing {

// Slot of the card that pairs with slot, among the dealt cards.
inline int partnerOf(const Board& board, int slot)
{
    for (int i = 0; i < board.count(); ++i)
        if (i != slot && board.face(i).pair == board.face(slot).pair)
            return i;
    return -1;
}

// The first card still on the table, or -1 once every pair is found.
inline int firstOnTable(const Board& board)
{
    for (int i = 0; i < board.count(); ++i)
        if (board.slot(i).visible)
            return i;
    return -1;
}

}  // namespace numorika::testing
