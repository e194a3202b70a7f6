// The game table: 32 card slots, the current deal, turns, pairs and clock.
// The board window shows this state and hands it clicks, ticks and buttons.
#pragma once

#include "board/board_layout.h"
#include "cards/card_set.h"
#include "platform/runtime_services.h"
#include "sound/sound_cues.h"

#include <array>
#include <cstdint>
#include <string>

namespace numorika {

// 0x00BBGGRR, as colours are stored.
constexpr std::uint32_t rgb(int r, int g, int b)
{
    return std::uint32_t(r) | std::uint32_t(g) << 8 | std::uint32_t(b) << 16;
}

constexpr std::uint32_t kDefaultCardColor = rgb(192, 192, 255);
constexpr int kDefaultLetterSize = 48;
constexpr const char* kStartCaption = "スタート";

// FirstPick when no card of the turn is face up.
constexpr int NoPick = 100;

struct CardSlot {
    std::string caption;  // empty when face down
    bool visible = false;
    SlotGeometry geometry;
    std::uint32_t backColor = kDefaultCardColor;
    int fontSize = kDefaultLetterSize;
};

// What the board needs from the viewer: to show the state as it is now.
// The board asks before each pause, so the second face is on screen
// while the player looks at it.
class BoardView {
public:
    virtual ~BoardView() = default;
    virtual void showBoard() = 0;
};

struct BoardServices {
    Clock& clock;
    RandomSource& random;
    Pause& pause;
    CuePlayer& cues;
};

class Board {
public:
    Board(Module1& shared, BoardServices services);

    void setView(BoardView* view) { view_ = view; }

    // Runs when the board window is created: every slot hidden, the first
    // CardCount face up in file order, the title in the start caption.
    void Form_Load();
    // Places slots 0 .. count - 1 for a game of count cards.
    void layOut(int count);

    void Command2_Click();            // deal
    void Command1_Click(int Index);   // a card clicked
    void Timer1_Timer();              // a clock tick
    void setLetterSize(int points);   // every slot, hidden ones too
    // A colour from the colour dialog; 0 (nothing chosen) changes nothing.
    void setCardColor(std::uint32_t color);

    const CardSlot& slot(int i) const { return slots_[i]; }
    const ItemTable& FaceText() const { return FaceText_; }
    const ItemTable& FaceKey() const { return FaceKey_; }
    int FirstPick() const { return FirstPick_; }
    int PairsLeft() const { return PairsLeft_; }
    double StartTime() const { return StartTime_; }
    int DealSlot() const { return DealSlot_; }
    bool clockRunning() const { return clockRunning_; }
    const std::string& clockText() const { return clockText_; }
    bool winShown() const { return winShown_; }
    const std::string& startCaption() const { return startCaption_; }

private:
    void deal(int count);
    void turnBack(int first, int second);
    void takeAway(int first, int second);
    int elapsedSeconds() const;

    Module1& shared_;
    BoardServices services_;
    BoardView* view_ = nullptr;

    std::array<CardSlot, kSetSize> slots_;
    ItemTable FaceText_;
    ItemTable FaceKey_;
    int FirstPick_ = NoPick;
    int PairsLeft_ = 0;
    double StartTime_ = 0;
    int DealSlot_ = 0;
    bool clockRunning_ = false;
    std::string clockText_ = "0";
    bool winShown_ = false;
    std::string startCaption_ = kStartCaption;

    int dealtCount_ = 0;  // 0 until the first deal
    bool keepGoingPlayed_ = false;
};

}  // namespace numorika
