// The stars a one-player game's result shows: one for each record beaten.
#include "board_window/result_panel.h"

#include <gtest/gtest.h>

namespace numorika {
namespace {

TEST(ResultPanel, AStarForEachRecordBeaten)
{
    struct Case {
        std::optional<RecordsBeaten> beaten;
        int stars;
    };
    for (const auto& [beaten, stars] : {Case{std::nullopt, 0}, Case{RecordsBeaten{}, 0},
                                        Case{RecordsBeaten{.first = true}, 1}, Case{RecordsBeaten{.time = true}, 1},
                                        Case{RecordsBeaten{.turns = true}, 1},
                                        Case{RecordsBeaten{.time = true, .turns = true}, 2}})
        EXPECT_EQ(starsEarned(beaten), stars) << (beaten ? beaten->first : -1) << beaten.has_value();
}

}  // namespace
}  // namespace numorika
