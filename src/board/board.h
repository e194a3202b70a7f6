// The game table: 32 card slots, the current deal, turns, pairs and clock.
// The board window shows this state and hands it clicks, ticks and buttons.
#pragma once

#include "board/board_services.h"
#include "board/turns.h"
#include "cards/card_set.h"

#include <array>
#include <chrono>
#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace numorika {

// How long the two faces of a turn stay up before they leave or turn back.
constexpr std::chrono::milliseconds kMismatchPause{800};
constexpr std::chrono::milliseconds kMatchPause{400};

// What lies face down in a slot after a deal.
struct Face {
    std::string text;
    int pair = 0;  // the pair of the set the item belongs to
};

struct CardSlot {
    std::string caption;  // empty when face down
    // The caption as it is read: its readings in place of the kanji they
    // stand over, and the dictionary's for kanji without one, worked out
    // once as the caption is shown.
    std::string spoken;
    bool visible = false;
};

// How the turn of a card went: the first card of a turn, or the second one
// that missed or made a pair.
enum class TurnOutcome { FirstCard, Miss, Pair };

struct CardTurned {
    int slot;
    TurnOutcome outcome;
};

class Board {
public:
    explicit Board(BoardServices services);

    // A new board: every slot hidden but the first count, which lie face up
    // in file order, and the set's title for the deal button.
    void prepare(const CardSet& cards, int count);
    // From now on the board plays games of count cards of cards, and shows
    // no slot outside them. A game of another count that was being played
    // ends there: its cards wait for the next deal. Another set ends the
    // game too, and the board shows that set as a new board would, so that
    // it never shows one set and deals another.
    void layOut(const CardSet& cards, int count);
    // From the next deal on, games of this many players taking turns; at
    // once when no game is being played.
    void setPlayers(int players);
    // Whether each deal takes count / 2 pairs chosen at random from all the
    // set's pairs, rather than the first count / 2. From the next deal on.
    void setPairsMixed(bool mixed);

    // A deal, a card turned and a clock tick that come while the board
    // pauses wait, and are taken in order once the pause is over. The first
    // card of a turn clicked again is not the turn's second card: a double
    // click turns a card once.
    void deal();
    void turnCard(int slot);
    void tick();
    // The pause after a turn is over: the pair leaves or turns back.
    void endPause();

    const CardSlot& slot(int i) const { return slots_[i]; }
    const Face& face(int slot) const { return faces_[slot]; }
    // The count of the board's layout; its game's cards are slots 0 to count - 1.
    int count() const { return count_; }
    std::optional<int> firstPick() const { return firstPick_; }
    bool isPausing() const { return pausedTurn_.has_value(); }
    int pairsLeft() const { return pairsLeft_; }
    double startTime() const { return startTime_; }
    bool clockRunning() const { return clockRunning_; }
    const std::string& clockText() const { return clockText_; }
    bool winShown() const { return winShown_; }
    // The cards turned since the last call, in the order they turned.
    std::vector<CardTurned> takeTurnedCards() { return std::exchange(turned_, {}); }
    // Whose turn it is, and each player's pairs, turns and misses of the
    // game being played or just won.
    const Turns& turns() const { return turns_; }
    // The whole seconds from the deal to the last pair, as the clock showed
    // them when it was found; 0 until then.
    int wonInSeconds() const { return wonInSeconds_; }
    bool pairsMixed() const { return pairsMixed_; }
    // The title of the set the board was prepared with, which its deal
    // button shows for as long as the board is open.
    const std::string& title() const { return title_; }
    // The set the board deals from.
    const CardSet& cards() const { return cards_; }

private:
    struct PausedTurn {
        int first;
        int second;
        bool match;
    };
    struct WaitingAction {
        enum class Kind { Deal, TurnCard, Tick } kind;
        int slot = 0;
    };

    bool waitsForThePause(WaitingAction action);
    void takeWaitingActions();
    void dealNow();
    void shuffleFaces();
    std::vector<Face> itemsToDeal();
    void turnCardNow(int slot);
    // Shows caption on the card in slot, or its back when empty.
    void showCaption(int slot, const std::string& caption);
    void turnBack(const PausedTurn& turn);
    void takeAway(const PausedTurn& turn);
    void tickNow();
    void endGame();
    void stopClock();
    int elapsedSeconds() const;

    BoardServices services_;
    CardSet cards_;
    int count_ = 0;

    std::array<CardSlot, kSetSize> slots_;
    std::array<Face, kSetSize> faces_;
    int gameCount_ = 0;  // cards of the game being played; 0 until a deal
    std::optional<int> firstPick_;
    std::optional<PausedTurn> pausedTurn_;
    std::deque<WaitingAction> waiting_;
    int pairsLeft_ = 0;
    double startTime_ = 0;
    bool clockRunning_ = false;
    std::string clockText_ = "0";
    bool winShown_ = false;
    std::string title_;
    bool keepGoingPlayed_ = false;
    std::vector<CardTurned> turned_;
    int players_ = kFewestPlayers;
    Turns turns_;
    bool pairsMixed_ = false;
    int wonInSeconds_ = 0;
};

}  // namespace numorika
