#include "board_window/game_result.h"

#include "board_window/player_marks.h"

namespace numorika {
namespace {

QString secondsText(int seconds, NumberText number) { return QStringLiteral("%1びょう").arg(number(seconds)); }
QString timesText(int times, NumberText number) { return QStringLiteral("%1かい").arg(number(times)); }

QString recordLine(const RecordsBeaten& beaten, const std::optional<Record>& bestBefore, NumberText number)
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
        return QStringLiteral("いちばんは %1、%2").arg(secondsText(bestBefore->seconds, number), timesText(bestBefore->turns, number));
    return {};
}

QStringList onePlayersLines(const GameResult& result, NumberText number)
{
    QStringList lines{QStringLiteral("じかん　%1").arg(secondsText(result.seconds, number)),
                      QStringLiteral("かいすう　%1（はずれ　%2）")
                          .arg(timesText(result.turns.turns(), number), timesText(result.turns.misses(), number))};
    if (result.beaten)
        lines << recordLine(*result.beaten, result.bestBefore, number);
    return lines;
}

// 「いぬさんの かち！」, or 「いぬさんと ねこさんの ひきわけ！」
QString endLine(const GameResult& result)
{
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

QStringList severalPlayersLines(const GameResult& result, NumberText number)
{
    QStringList pairs;
    for (int player = 0; player < result.turns.players(); ++player)
        pairs << QStringLiteral("%1　%2くみ").arg(playerName(result.names, player), number(result.turns.pairsOf(player)));
    return {pairs.join(QStringLiteral("　　")), endLine(result), QStringLiteral("みんな よく がんばったね！")};
}

}  // namespace

QStringList resultLines(const GameResult& result, NumberText number)
{
    return result.turns.players() == 1 ? onePlayersLines(result, number) : severalPlayersLines(result, number);
}

}  // namespace numorika
