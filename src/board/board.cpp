#include "board/board.h"

namespace numorika {
namespace {

constexpr int kMismatchPause = 200;
constexpr int kMatchPause = 100;
constexpr int kKeepGoingSecond = 30;

}  // namespace

Board::Board(Module1& shared, BoardServices services)
    : shared_(shared), services_(services)
{
}

void Board::Form_Load()
{
    services_.random.reseed();
    for (CardSlot& slot : slots_) {
        slot.visible = false;
        if (shared_.CardColor != 0)
            slot.backColor = shared_.CardColor;
    }
    for (int i = 0; i < shared_.CardCount && i < kSetSize; ++i) {
        slots_[i].visible = true;
        slots_[i].caption = shared_.CardText[i];
    }
    startCaption_ = "< " + shared_.SetTitle + " > " + startCaption_;
}

void Board::layOut(int count)
{
    for (int i = 0; i < count; ++i)
        if (auto geometry = slotGeometry(count, i))
            slots_[i].geometry = *geometry;
}

void Board::Command2_Click()
{
    const int count = shared_.CardCount;
    deal(count);
    StartTime_ = services_.clock.seconds();
    clockRunning_ = true;
    FirstPick_ = NoPick;
    PairsLeft_ = count / 2;
    winShown_ = false;
    dealtCount_ = count;
    keepGoingPlayed_ = false;
}

// Puts items 0 .. count - 1 face down into random slots, each slot taken by
// exactly one item: a draw that lands on a taken slot is drawn again.
void Board::deal(int count)
{
    std::array<bool, kSetSize> taken{};
    for (int i = 0; i < count; ++i) {
        FaceText_[i].clear();
        FaceKey_[i].clear();
    }
    for (int i = 0; i < count; ++i) {
        slots_[i].caption.clear();
        slots_[i].visible = true;
        do {
            DealSlot_ = int(wholePart(services_.random.next() * count));
        } while (taken[DealSlot_]);
        taken[DealSlot_] = true;
        FaceText_[DealSlot_] = shared_.CardText[i];
        FaceKey_[DealSlot_] = shared_.PairKey[i];
    }
}

void Board::Command1_Click(int Index)
{
    // Only the cards of a dealt game take part; before the first deal the
    // cards lie face up in file order and a click does nothing.
    if (Index < 0 || Index >= dealtCount_ || !slots_[Index].visible)
        return;
    services_.cues.PlayCue(Cue::CardTurned);
    slots_[Index].caption = FaceText_[Index];
    if (FirstPick_ == NoPick) {
        FirstPick_ = Index;
        return;
    }
    const int first = FirstPick_;
    if (first == Index || FaceKey_[first] != FaceKey_[Index])
        turnBack(first, Index);
    else
        takeAway(first, Index);
}

void Board::turnBack(int first, int second)
{
    if (view_)
        view_->showBoard();
    services_.pause.pause(kMismatchPause);
    slots_[second].caption.clear();
    slots_[first].caption.clear();
    FirstPick_ = NoPick;
}

void Board::takeAway(int first, int second)
{
    if (view_)
        view_->showBoard();
    services_.pause.pause(kMatchPause);
    slots_[second].visible = false;
    slots_[first].visible = false;
    FirstPick_ = NoPick;
    --PairsLeft_;
    services_.cues.PlayCue(Cue::PairFound);
    if (PairsLeft_ == 0) {
        clockRunning_ = false;
        winShown_ = true;
        services_.cues.PlayCue(Cue::AllFound);
    }
}

int Board::elapsedSeconds() const
{
    return int(wholePart(services_.clock.seconds() - StartTime_));
}

void Board::Timer1_Timer()
{
    if (!clockRunning_)
        return;
    clockText_ = numberText(elapsedSeconds(), SignPosition::None);
    // Once a game, on the first tick at which 30 whole seconds have passed.
    if (!keepGoingPlayed_ && elapsedSeconds() >= kKeepGoingSecond) {
        keepGoingPlayed_ = true;
        services_.cues.PlayCue(Cue::KeepGoing);
    }
}

void Board::setLetterSize(int points)
{
    for (CardSlot& slot : slots_)
        slot.fontSize = points;
}

void Board::setCardColor(std::uint32_t color)
{
    if (color == 0)
        return;
    for (CardSlot& slot : slots_)
        slot.backColor = color;
    shared_.CardColor = color;
}

}  // namespace numorika
