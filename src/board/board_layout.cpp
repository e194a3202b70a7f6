/*
 * Looks a card count up in a fixed table of five grid layouts. Slot places and arrow-key moves
 * both come from that table, and any count outside it yields nothing.
 */
#include "board/board_layout.h"

#include <array>

namespace numorika {
namespace {

struct LayoutRow {
    int count;
    int columns;
    int columnPitch;
    int rowPitch;
    int width;
    int height;
};

constexpr std::array<LayoutRow, 5> kLayouts = {{
    {8, 4, 168, 200, 153, 180},
    {10, 5, 138, 200, 128, 180},
    {12, 4, 172, 137, 156, 120},
    {16, 4, 172, 103, 156, 93},
    {20, 5, 138, 103, 126, 93},
}};

constexpr int kFirstLeft = 16;
constexpr int kFirstTop = 72;

const LayoutRow* layoutOf(int count)
{
    for (const LayoutRow& row : kLayouts)
        if (row.count == count)
            return &row;
    return nullptr;
}

}  // namespace

std::optional<SlotGeometry> slotGeometry(int count, int i)
{
    const LayoutRow* row = layoutOf(count);
    if (!row)
        return std::nullopt;
    // Slot 5 of 12 cards lies in column 5 % 4 = 1 and row 5 / 4 = 1, so its left is 16 + 172 = 188
    // and its top is 72 + 137 = 209, at 156 by 120.
    return SlotGeometry{kFirstLeft + row->columnPitch * (i % row->columns), kFirstTop + row->rowPitch * (i / row->columns),
                        row->width, row->height};
}

std::optional<int> layoutColumns(int count)
{
    const LayoutRow* row = layoutOf(count);
    if (!row)
        return std::nullopt;
    return row->columns;
}

// Slots fill the rows from the top left, so the slot to the right is the
// next one, and the slot below is a row's length further on.
std::optional<int> slotToward(int count, int from, Direction direction, const std::function<bool(int)>& onTable)
{
    const auto columns = layoutColumns(count);
    if (!columns || from < 0 || from >= count)
        return std::nullopt;
    const int step = direction == Direction::Left    ? -1
                     : direction == Direction::Right ? 1
                     : direction == Direction::Up    ? -*columns
                                                     : *columns;
    // Slots not onTable are passed over and the walk ends at either end of the table. With 20
    // cards in rows of 5, Up from slot 7 tries slot 2, then stops at -3.
    for (int slot = from + step; slot >= 0 && slot < count; slot += step)
        if (onTable(slot))
            return slot;
    return std::nullopt;
}

}  // namespace numorika
