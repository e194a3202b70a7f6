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

// The result as the board shows it, in full-width digits, and as a voice
// says it, every number in ASCII digits and nothing else changed.
TEST(GameResultLines, AreShownInFullWidthDigitsAndSpokenInAsciiDigits)
{
    struct Case {
        const char* name;
        int players;
        std::vector<bool> turnsFound;  // each turn: a pair, or a miss
        std::optional<RecordsBeaten> beaten;
        std::optional<Record> bestBefore;
        std::vector<std::string> shown;
        std::vector<std::string> spoken;
    };
    const Case cases[] = {
        {"one player, no record beaten", 1, {true, false, true, false, false, true, true, false, false, false, true},
         RecordsBeaten{}, Record{45, 10},
         {"じかん　１０７びょう", "かいすう　１１かい（はずれ　６かい）", "いちばんは ４５びょう、１０かい"},
         {"じかん　107びょう", "かいすう　11かい（はずれ　6かい）", "いちばんは 45びょう、10かい"}},
        {"two players", 2, {true, true, false, true, true, true, true, true, true, true, true, true, true},
         std::nullopt, std::nullopt,
         {"いぬさん　２くみ　　ねこさん　１０くみ", "ねこさんの かち！", "みんな よく がんばったね！"},
         {"いぬさん　2くみ　　ねこさん　10くみ", "ねこさんの かち！", "みんな よく がんばったね！"}},
    };
    const std::array<std::string, kMostPlayers> names{};
    for (const Case& c : cases) {
        Turns turns(c.players);
        for (bool pair : c.turnsFound)
            pair ? turns.pairFound() : turns.missed();
        const GameResult result{turns, 107, names, c.beaten, c.bestBefore};
        const auto asStrings = [](const QStringList& lines) {
            std::vector<std::string> strings;
            for (const QString& line : lines)
                strings.push_back(line.toStdString());
            return strings;
        };
        EXPECT_EQ(asStrings(resultLines(result)), c.shown) << c.name;
        EXPECT_EQ(asStrings(resultLines(result, Digits::Ascii)), c.spoken) << c.name;
    }
}

}  // namespace
}  // namespace numorika
