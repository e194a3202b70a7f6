// The cards on the board window's table: a slot for each card a game can
// have, placed where the board's layout puts it at the window's size, each
// showing the Board's slot. The cards are one stop of the tab order, and
// the arrow keys move among the cards on the table; Enter turns one, as
// Space does. One letter size fits every face a deal may bring.
//
// The card buttons are the window's own children, beside its other controls,
// so that a screen reader finds them there.
//
// With movement on, a card turns over as its face shows or goes, the cards
// of a miss shake and those of a pair sparkle and leave (moving_card.h);
// frames are drawn only while a card moves. Movement changes only how the
// cards are drawn: what they show, and when, is the board's.
#pragma once

#include "board/board.h"
#include "board_window/card_motion.h"
#include "text_layout/card_picture_file.h"
#include "widgets/fonts.h"
#include "widgets/scaled_layout.h"

#include <QColor>
#include <QElapsedTimer>
#include <QObject>

#include <array>
#include <filesystem>
#include <optional>

class QKeyEvent;
class QTimer;
class QWidget;

namespace numorika {

class MovingCard;

// The letter sizes a player can choose for the cards, in points at the
// board's designed size.
constexpr int kSmallestCardLetters = 7;
constexpr int kLargestCardLetters = 100;

// The smallest letters the cards may have, in pixels, at a layout's factor.
int smallestCardLetterPixels(qreal factor);

class CardTable final : public QObject {
    Q_OBJECT
public:
    // The cards of board, on window, placed by layout. The keyboard stays at
    // the place of a card that leaves the table until it is moved: Space or
    // Enter there takes it on to the next card, or to afterLastCard once the
    // last card has left. A card clicked that leaves hands the focus on that
    // way at once.
    CardTable(QWidget& window, const Board& board, const ScaledLayout& layout, QWidget& afterLastCard,
              const QColor& backColor);

    MovingCard* card(int slot) const { return cards_[std::size_t(slot)]; }

    // Tab comes to the cards after before, as one stop.
    void followInTabOrder(QWidget* before);
    // Shows each slot as the board has it now: a card whose face shows or
    // goes turns over, when cards move.
    void showBoard();
    // Moves the cards of a turn as it went: a miss shakes, a pair sparkles
    // and leaves the table.
    void showTurns(const std::vector<CardTurned>& turned);
    // Whether the cards move; off, every card is still at once.
    void setMotion(bool on);
    bool motion() const { return motion_; }
    // The time the cards move by.
    MotionTime now() const;
    // Places the cards at the layout's size now, and their letters.
    void place();
    void setBackColor(const QColor& color);
    // The letter size chosen, in points at the designed size.
    void setLetterSize(int points);
    // The pictures of picture cards lie in folder, beside the set's file.
    void setPictureFolder(const std::filesystem::path& folder);
    // Fits the letters anew to every face the board may deal.
    void fitLetters();
    // The largest letter size, in points at the designed size, at which
    // every face the board may deal keeps its words whole: letters chosen
    // larger are drawn no larger.
    int largestFittingPoints() const { return largestFittingPoints_; }
    // The keyboard at the first card on the table, if any.
    void focusFirstCard();

signals:
    void cardClicked(int slot);
    // The letters were fitted anew: another size, set, count or window size.
    void lettersFitted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createCards(QWidget& window, const QColor& backColor);
    void showCard(int slot);
    // Shows caption on the card, turning it over when it shows something
    // else and movement is on.
    void showCaption(int slot, const std::string& caption);
    void startFrames();
    void showFrame();
    void placeCard(int slot);
    int slotOf(const QObject* object) const;
    bool onTable(int slot) const;
    std::optional<int> nextCardOnTable(int from) const;
    bool takeCardKey(int slot, const QKeyEvent& key);
    void focusCard(int slot);
    void makeTabStop(int slot);
    void moveFocusOffTakenCard();
    void keepTabStopOnTable();
    // The place of a card gone from the table, held while the keyboard is
    // there, is let go once the keyboard has moved on.
    void letPlaceGo(int slot, Qt::FocusReason reason);

    QWidget& window_;
    const Board& board_;
    const ScaledLayout& layout_;
    QWidget& afterLastCard_;
    int letterPoints_ = kCardPoints;
    int largestFittingPoints_ = kLargestCardLetters;
    // The one card Tab stops at: the cards are one stop in the tab order,
    // and the arrow keys move among them.
    int tabStop_ = 0;
    std::array<MovingCard*, kSetSize> cards_{};
    bool motion_ = true;
    QElapsedTimer clock_;
    // Runs only while a card moves.
    QTimer* frames_ = nullptr;
    // The first card of the turn being played.
    std::optional<int> firstCard_;
    CardPictures pictures_;
};

}  // namespace numorika
