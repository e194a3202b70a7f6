// Where the cards of a game lie on the board, and where the arrow keys take
// the keyboard among them.
#pragma once

#include <functional>
#include <optional>

namespace numorika {

// A card's place on the board, in pixels of the board at its designed size.
struct SlotGeometry {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const SlotGeometry&, const SlotGeometry&) = default;
};

// Slot i's place in a game of count cards, or nothing for a count that has
// no layout.
std::optional<SlotGeometry> slotGeometry(int count, int i);

// How many cards a row holds in the layout of count cards, or nothing for a
// count that has no layout. Slots fill the rows from the top left.
std::optional<int> layoutColumns(int count);

enum class Direction { Left, Right, Up, Down };

// Where an arrow key takes the keyboard from slot `from` in a game of count
// cards: the nearest slot that is onTable in its column for Up and Down, and
// for Left and Right the previous or next one in reading order: along its row
// and on into the row before or after, so that every card on the table can
// be reached however the others have been taken. Nothing past the table.
std::optional<int> slotToward(int count, int from, Direction direction, const std::function<bool(int)>& onTable);

}  // namespace numorika
