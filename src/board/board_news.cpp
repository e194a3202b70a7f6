/*
 * Builds the Japanese messages a screen reader hears from the Board's current slots, turns and
 * clock. Phrases are joined with full stops, and player tallies are joined with commas.
 */
#include "board/board_news.h"

namespace numorika {
namespace {

std::string cardNameText(int slot, const std::string& shown)
{
    // Slots count from zero but are said from one: slot 2 becomes "3まいめ".
    return std::to_string(slot + 1) + "まいめ　" + shown;
}

// The words after a turn's second card.
std::string outcomeWord(TurnOutcome outcome)
{
    switch (outcome) {
    case TurnOutcome::Miss: return "ざんねん";
    case TurnOutcome::Pair: return "そろった！";
    case TurnOutcome::FirstCard: return {};
    }
    return {};
}

std::string nextTurnNews(const std::string& name)
{
    return "つぎは　" + name;
}

std::string joined(const std::vector<std::string>& parts, const std::string& between)
{
    std::string text;
    // The separator goes only between parts, so {"a", "b"} gives "a。b" and an empty list gives an
    // empty string.
    for (const std::string& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

}  // namespace

std::string cardName(int slot, const CardSlot& state)
{
    // A face-down card has an empty caption and is named as its back. A face-up card is named by
    // its spoken reading, not its caption.
    return cardNameText(slot, state.caption.empty() ? "うら" : state.spoken);
}

News turnedCardsNews(const Board& board, const std::vector<CardTurned>& turned, bool voiceSaysFaces)
{
    News news;
    for (const CardTurned& card : turned) {
        std::vector<std::string> parts;
        if (!voiceSaysFaces)
            parts.push_back(cardName(card.slot, board.slot(card.slot)));
        if (const std::string word = outcomeWord(card.outcome); !word.empty())
            parts.push_back(word);
        // A first card whose face the voice already says yields no parts, and so no message.
        if (!parts.empty())
            news.push_back(joined(parts, "。"));
    }
    return news;
}

News pauseEndNews(const Board& board, BeforePauseEnd before, const CalledNames& names)
{
    // Checked before the turn change, so a pause that wins the game tells only the win.
    if (!before.won && board.winShown())
        return {"やったね！　" + std::to_string(board.wonInSeconds()) + "びょう"};
    if (const int now = board.turns().current(); now != before.player)
        return {nextTurnNews(names[std::size_t(now)])};
    return {};
}

News recurringNews(int players, const CalledNames& names)
{
    News news{outcomeWord(TurnOutcome::Pair), outcomeWord(TurnOutcome::Miss)};
    // One player has no one to hand the turn to, so no next-turn lines are made.
    if (players > 1)
        for (int player = 0; player < players; ++player)
            news.push_back(nextTurnNews(names[std::size_t(player)]));
    return news;
}

std::string clockNews(const std::string& seconds)
{
    return seconds + "びょう";
}

std::string stateNews(const Board& board, const CalledNames& names)
{
    const Turns& turns = board.turns();
    std::vector<std::string> parts;
    if (board.winShown())
        parts.push_back("おわり");
    if (turns.players() == 1) {
        parts.push_back(std::to_string(turns.pairsOf(0)) + "くみ　そろった");
    } else {
        if (!board.winShown())
            parts.push_back(nextTurnNews(names[std::size_t(turns.current())]));
        std::vector<std::string> pairs;
        for (int player = 0; player < turns.players(); ++player)
            pairs.push_back(names[std::size_t(player)] + "　" + std::to_string(turns.pairsOf(player)) + "くみ");
        parts.push_back(joined(pairs, "、"));
    }
    // stopClock froze this text at the last pair, so a finished game reads its winning time.
    parts.push_back(clockNews(board.clockText()));
    return joined(parts, "。");
}

}  // namespace numorika
