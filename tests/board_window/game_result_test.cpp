// The lines that end a game: who won, or who share the draw.
#include "board/turns.h"
#include "board_window/game_result.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace numorika {
namespace {

// The end of a game played together: the winner, or the names of those
// who share the draw, or everyone's draw; a name of blanks is the animal's.
TEST(GameResultLines, TellTheWinnerOrWhoShareTheDraw)
{
    struct Case {
        std::vector<int> pairs;  // of each player
        std::array<std::string, kMostPlayers> names;
        const char* endLine;
    };
    const Case cases[] = {
        {{1, 3}, {"たろう", "　 "}, "ねこさんの かち！"},
        {{2, 2, 0}, {"", " はな "}, "いぬさんと はなの ひきわけ！"},
        {{0, 2, 2}, {"たろう"}, "ねこさんと うさぎさんの ひきわけ！"},
        {{3, 0, 3, 3}, {}, "いぬさんと うさぎさんと くまさんの ひきわけ！"},
        {{1, 1, 1, 1}, {}, "みんな おなじ！ ひきわけ！"},
    };
    for (const Case& c : cases) {
        Turns turns(int(c.pairs.size()));
        for (int pairs : c.pairs) {
            for (int pair = 0; pair < pairs; ++pair)
                turns.pairFound();
            turns.missed();
        }
        const QStringList lines = resultLines({turns, 60, c.names, std::nullopt, std::nullopt});
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1].toStdString(), c.endLine) << lines[0].toStdString();
    }
}

}  // namespace
}  // namespace numorika
