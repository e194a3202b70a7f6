/*
 * Builds the result as lines of text. For one player these are a time line, a turns-and-misses
 * line and, when records were looked at, a record line. For several players they are one line of
 * everyone's pairs, a winner-or-draw line and a cheer. Every number passes through numberText, so
 * one Digits choice reaches all the lines.
 */
#include "board_window/game_result.h"

#include "board_window/player_marks.h"
#include "widgets/full_width.h"

namespace numorika {
namespace {

QString numberText(int number, Digits digits)
{
    return digits == Digits::FullWidth ? fullWidthNumber(number) : QString::number(number);
}
QString secondsText(int seconds, Digits digits) { return QStringLiteral("%1びょう").arg(numberText(seconds, digits)); }
QString timesText(int times, Digits digits) { return QStringLiteral("%1かい").arg(numberText(times, digits)); }

// The first test that holds decides the line, so a first record outranks any other. With nothing
// beaten, the line gives the best before, or is empty when there is none.
QString recordLine(const RecordsBeaten& beaten, const std::optional<Record>& bestBefore, Digits digits)
{
    if (beaten.first)
        return QStringLiteral("はじめての きろく！");
    if (beaten.time && beaten.turns)
        return QStringLiteral("いままでで いちばん はやくて、いちばん すくない！");
    if (beaten.time)
        return QStringLiteral("いままでで いちばん はやい！");
    if (beaten.turns)
        return QStringLiteral("いままでで いちばん すくない かいすう！");
    if (bestBefore)
        return QStringLiteral("いちばんは %1、%2")
            .arg(secondsText(bestBefore->seconds, digits), timesText(bestBefore->turns, digits));
    return {};
}

QStringList onePlayersLines(const GameResult& result, Digits digits)
{
    QStringList lines{QStringLiteral("じかん　%1").arg(secondsText(result.seconds, digits)),
                      QStringLiteral("かいすう　%1（はずれ　%2）")
                          .arg(timesText(result.turns.turns(), digits), timesText(result.turns.misses(), digits))};
    if (result.beaten)
        lines << recordLine(*result.beaten, result.bestBefore, digits);
    return lines;
}

// 「いぬさんの かち！」, or 「いぬさんと ねこさんの ひきわけ！」
QString endLine(const GameResult& result)
{
    // A single leader wins. When every player leads, the draw is everyone's, so two players tied
    // get みんな おなじ rather than their names. Otherwise the leaders' names are joined with と.
    const std::vector<int> leaders = result.turns.leaders();
    QStringList names;
    for (int player : leaders)
        names << playerName(result.names, player);
    if (leaders.size() == 1)
        return QStringLiteral("%1の かち！").arg(names.front());
    if (int(leaders.size()) == result.turns.players())
        return QStringLiteral("みんな おなじ！ ひきわけ！");
    return QStringLiteral("%1の ひきわけ！").arg(names.join(QStringLiteral("と ")));
}

QStringList severalPlayersLines(const GameResult& result, Digits digits)
{
    QStringList pairs;
    for (int player = 0; player < result.turns.players(); ++player)
        pairs << QStringLiteral("%1　%2くみ")
                     .arg(playerName(result.names, player), numberText(result.turns.pairsOf(player), digits));
    return {pairs.join(QStringLiteral("　　")), endLine(result), QStringLiteral("みんな よく がんばったね！")};
}

}  // namespace

QStringList resultLines(const GameResult& result, Digits digits)
{
    // A count of one takes the time-and-records lines; any other count takes the pairs lines.
    return result.turns.players() == 1 ? onePlayersLines(result, digits) : severalPlayersLines(result, digits);
}

}  // namespace numorika
