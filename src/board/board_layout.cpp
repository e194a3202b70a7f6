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

}  // namespace

std::optional<SlotGeometry> slotGeometry(int count, int i)
{
    for (const LayoutRow& row : kLayouts) {
        if (row.count == count)
            return SlotGeometry{kFirstLeft + row.columnPitch * (i % row.columns),
                                kFirstTop + row.rowPitch * (i / row.columns), row.width, row.height};
    }
    return std::nullopt;
}

std::optional<std::string> startRefusal(const Module1& shared)
{
    if (shared.CardText[0].empty())
        return kNoCardSetMessage;
    const int count = shared.CardCount;
    if (!slotGeometry(count, 0))
        return std::nullopt;
    const bool hasEndMarker = shared.TitleIndex > 0;
    if (hasEndMarker ? !isPlayable(shared.TitleIndex, count) : shared.CardText[count - 1].empty())
        return kTooFewCardsMessage;
    return std::nullopt;
}

}  // namespace numorika
