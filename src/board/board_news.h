// What a screen reader's user is told of the board, as short messages in
// the order they are said: each card turned and how its turn went, whose
// turn it is after a miss, the win, the clock, where the game is. Made from
// the Board alone, so that any voice can say them; the board window hands
// them to the game's voice, or to the screen reader.
#pragma once

#include "board/board.h"
#include "board/turns.h"

#include <array>
#include <string>
#include <vector>

namespace numorika {

using News = std::vector<std::string>;

// What players are called aloud: the name each typed, or their animal's.
using CalledNames = std::array<std::string, kMostPlayers>;

// "3まいめ　いぬ": a card by its place in the game, then what it shows, as
// read; "3まいめ　うら" while it lies face down.
std::string cardName(int slot, const CardSlot& state);

// Each card in turned, by its place and face, and how its turn went:
// "5まいめ　ねこ。ざんねん", "5まいめ　いぬ。そろった！". While the game's own
// voice says each face as it turns, the face is left out (the player is at
// the card), so that it is heard once and no voice talks over the other.
News turnedCardsNews(const Board& board, const std::vector<CardTurned>& turned, bool voiceSaysFaces);

// The board as a pause after a turn begins to end, to tell what the end
// changed.
struct BeforePauseEnd {
    bool won;
    int player;

    static BeforePauseEnd of(const Board& board) { return {board.winShown(), board.turns().current()}; }
};

// What the end of a pause changed, before the cards turned meanwhile: the
// win with its seconds ("やったね！　45びょう"), or whose turn it is now after
// a miss ("つぎは　ねこさん").
News pauseEndNews(const Board& board, BeforePauseEnd before, const CalledNames& names);

// The news a game says again and again, for a voice to make ahead: how a
// turn went, and whose turn it is for each of the players.
News recurringNews(int players, const CalledNames& names);

// The clock's seconds, asked for by key: "12びょう".
std::string clockNews(const std::string& seconds);

// Where the game is, asked for by key: whose turn it is (or that the game is
// over), each player's pairs, the clock. "つぎは　ねこさん。いぬさん　2くみ、
// ねこさん　1くみ。12びょう"; for one player "3くみ　そろった。12びょう".
std::string stateNews(const Board& board, const CalledNames& names);

}  // namespace numorika
