// The lines that end a game: who won, or who share the draw.
#include "board/turns.h"
#include "board_window/game_result.h"
#include "widgets/full_width.h"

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
        const QStringList lines = resultLines({turns, 60, c.names, std::nullopt, std::nullopt}, fullWidthNumber);
        ASSERT_EQ(lines.size(), 3);
        EXPECT_EQ(lines[1].toStdString(), c.endLine) << lines[0].toStdString();
    }
}

// Every number of the result, the time, the turns and misses, the best
// before and each one's pairs, is written by the given digits: full-width
// on the screen, ASCII for a screen reader's voice, which passes full-width
// digits over in silence.
TEST(GameResultLines, WriteEveryNumberByTheDigitsGiven)
{
    struct Case {
        int players;
        std::optional<RecordsBeaten> beaten;
        std::optional<Record> bestBefore;
        std::vector<const char*> read;
    };
    const Case cases[] = {
        {1, RecordsBeaten{}, Record{31, 5},
         {"じかん　47びょう", "かいすう　12かい（はずれ　8かい）", "いちばんは 31びょう、5かい"}},
        {1, RecordsBeaten{true}, std::nullopt,
         {"じかん　47びょう", "かいすう　12かい（はずれ　8かい）", "はじめての きろく！"}},
        {2, std::nullopt, std::nullopt,
         {"いぬさん　4くみ　　ねこさん　0くみ", "いぬさんの かち！", "みんな よく がんばったね！"}},
    };
    const std::array<std::string, kMostPlayers> names{};
    for (const Case& c : cases) {
        Turns turns(c.players);
        for (int pair = 0; pair < 4; ++pair)
            turns.pairFound();
        for (int miss = 0; miss < 8; ++miss) {
            turns.missed();
            if (c.players == 2)
                turns.missed();  // back to the first player
        }
        const GameResult result{turns, 47, names, c.beaten, c.bestBefore};
        const QStringList read = resultLines(result, asciiNumber);
        const QStringList shown = resultLines(result, fullWidthNumber);
        ASSERT_EQ(read.size(), qsizetype(c.read.size()));
        ASSERT_EQ(shown.size(), read.size());
        for (qsizetype line = 0; line < read.size(); ++line) {
            EXPECT_EQ(read[line].toStdString(), c.read[std::size_t(line)]);
            QString asShown = read[line];
            for (QChar& letter : asShown)
                if (letter.isDigit())
                    letter = QChar(letter.unicode() - u'0' + u'０');
            EXPECT_EQ(shown[line], asShown) << read[line].toStdString();
        }
    }
}

}  // namespace
}  // namespace numorika
