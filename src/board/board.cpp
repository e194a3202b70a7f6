#include "board/board.h"

#include "board/pair_choice.h"
#include "cards/card_picture.h"
#include "cards/proposed_readings.h"

#include <utility>

namespace numorika {
namespace {

constexpr int kKeepGoingSecond = 30;

}  // namespace

Board::Board(BoardServices services)
    : services_(services)
{
}

void Board::prepare(const CardSet& cards, int count)
{
    services_.random.reseed();
    cards_ = cards;
    count_ = count;
    for (int i = 0; i < kSetSize; ++i) {
        slots_[i].visible = i < count;
        showCaption(i, i < count ? cards.items[i] : std::string());
    }
    title_ = cards.title;
    clockText_ = std::to_string(0);
    winShown_ = false;
}

void Board::layOut(const CardSet& cards, int count)
{
    if (cards != cards_) {
        endGame();
        prepare(cards, count);
        return;
    }
    if (count != count_ && gameCount_ != 0)
        endGame();
    count_ = count;
    for (int i = count; i < kSetSize; ++i)
        slots_[i].visible = false;
}

void Board::setPlayers(int players)
{
    players_ = players;
    if (gameCount_ == 0)
        turns_ = Turns(players);
}

void Board::setPairsMixed(bool mixed)
{
    pairsMixed_ = mixed;
}

// The game in play stops where it is: its cards turn face down, the clock
// stands still and no card takes a turn until the next deal.
void Board::endGame()
{
    for (int i = 0; i < gameCount_; ++i)
        showCaption(i, {});
    gameCount_ = 0;
    clockRunning_ = false;
    firstPick_.reset();
    pausedTurn_.reset();
    waiting_.clear();
}

bool Board::waitsForThePause(WaitingAction action)
{
    if (!pausedTurn_)
        return false;
    // The clock reads the time anew at each tick: ticks in a row are one.
    const bool repeatedTick = action.kind == WaitingAction::Kind::Tick && !waiting_.empty() &&
                              waiting_.back().kind == WaitingAction::Kind::Tick;
    if (!repeatedTick)
        waiting_.push_back(action);
    return true;
}

// Stops early when one of them pauses the board again.
void Board::takeWaitingActions()
{
    while (!pausedTurn_ && !waiting_.empty()) {
        const WaitingAction action = waiting_.front();
        waiting_.pop_front();
        switch (action.kind) {
        case WaitingAction::Kind::Deal: dealNow(); break;
        case WaitingAction::Kind::TurnCard: turnCardNow(action.slot); break;
        case WaitingAction::Kind::Tick: tickNow(); break;
        }
    }
}

void Board::deal()
{
    if (!waitsForThePause({WaitingAction::Kind::Deal}))
        dealNow();
}

void Board::dealNow()
{
    gameCount_ = count_;
    shuffleFaces();
    startTime_ = services_.clock.seconds();
    clockRunning_ = true;
    firstPick_.reset();
    pairsLeft_ = gameCount_ / 2;
    turns_ = Turns(players_);
    winShown_ = false;
    wonInSeconds_ = 0;
    keepGoingPlayed_ = false;
}

// The items of the game in the order they are dealt, with the pair of the
// set each belongs to: the set's first items, or whole pairs of the set
// chosen at random.
std::vector<Face> Board::itemsToDeal()
{
    std::vector<Face> items;
    if (!pairsMixed_) {
        for (int i = 0; i < gameCount_; ++i)
            items.push_back(Face{cards_.items[i], pairOf(i)});
        return items;
    }
    for (int pair : choosePairs(cards_, gameCount_, services_.random))
        for (int item : {2 * pair, 2 * pair + 1})
            items.push_back(Face{cards_.items[item], pair});
    return items;
}

// Puts the game's items face down into random slots, each slot taken by
// exactly one item: a draw that lands on a taken slot is drawn again.
void Board::shuffleFaces()
{
    const std::vector<Face> items = itemsToDeal();
    std::array<bool, kSetSize> taken{};
    for (int i = 0; i < gameCount_; ++i) {
        showCaption(i, {});
        slots_[i].visible = true;
        int slot;
        do {
            slot = int(wholePart(services_.random.next() * gameCount_));
        } while (taken[slot]);
        taken[slot] = true;
        faces_[slot] = items[i];
    }
}

void Board::showCaption(int slot, const std::string& caption)
{
    slots_[slot].caption = caption;
    const std::string said = cardWordsSaid(caption);
    slots_[slot].spoken = services_.words ? asRead(withProposedReadings(said, *services_.words)) : said;
}

void Board::turnCard(int slot)
{
    if (!waitsForThePause({WaitingAction::Kind::TurnCard, slot}))
        turnCardNow(slot);
}

void Board::turnCardNow(int slot)
{
    // Only the cards of a dealt game take part; before the first deal the
    // cards lie face up in file order and a click does nothing.
    if (slot < 0 || slot >= gameCount_ || !slots_[slot].visible || slot == firstPick_)
        return;
    services_.cues.play(Cue::CardTurned);
    showCaption(slot, faces_[slot].text);
    if (services_.voice)
        services_.voice->sayCard(faces_[slot].text);
    if (!firstPick_) {
        firstPick_ = slot;
        turned_.push_back({slot, TurnOutcome::FirstCard});
        return;
    }
    const int first = *firstPick_;
    const bool match = faces_[first].pair == faces_[slot].pair;
    if (match && pairsLeft_ == 1)
        stopClock();
    pausedTurn_ = PausedTurn{first, slot, match};
    turned_.push_back({slot, match ? TurnOutcome::Pair : TurnOutcome::Miss});
    services_.pause.start(match ? kMatchPause : kMismatchPause);
}

void Board::endPause()
{
    if (!pausedTurn_)
        return;
    const PausedTurn turn = *std::exchange(pausedTurn_, std::nullopt);
    firstPick_.reset();
    if (services_.voice)
        services_.voice->cardsTurnedDown();
    if (turn.match)
        takeAway(turn);
    else
        turnBack(turn);
    takeWaitingActions();
}

void Board::turnBack(const PausedTurn& turn)
{
    turns_.missed();
    showCaption(turn.second, {});
    showCaption(turn.first, {});
}

void Board::takeAway(const PausedTurn& turn)
{
    slots_[turn.second].visible = false;
    slots_[turn.first].visible = false;
    --pairsLeft_;
    turns_.pairFound();
    services_.cues.play(Cue::PairFound);
    if (pairsLeft_ == 0) {
        winShown_ = true;
        services_.cues.play(Cue::AllFound);
    }
}

// The game's time is what the clock shows as the last pair is found: the
// clock reads the time once more and stops, so that the win, the result and
// the records tell the number on the clock, and the pause that shows the
// pair does not count.
void Board::stopClock()
{
    wonInSeconds_ = elapsedSeconds();
    clockText_ = std::to_string(wonInSeconds_);
    clockRunning_ = false;
}

int Board::elapsedSeconds() const
{
    return int(wholePart(services_.clock.seconds() - startTime_));
}

void Board::tick()
{
    if (!waitsForThePause({WaitingAction::Kind::Tick}))
        tickNow();
}

void Board::tickNow()
{
    if (!clockRunning_)
        return;
    clockText_ = std::to_string(elapsedSeconds());
    // Once a game, on the first tick at which 30 whole seconds have passed.
    if (!keepGoingPlayed_ && elapsedSeconds() >= kKeepGoingSecond) {
        keepGoingPlayed_ = true;
        services_.cues.play(Cue::KeepGoing);
    }
}

}  // namespace numorika
