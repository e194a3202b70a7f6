// The cards on the table as they move: a card turns over both ways, the
// cards of a miss shake, those of a pair sparkle and leave, frames run only
// while something moves, and with movement off the board shows the same at
// every step, still. The card's back has a design of its own. A card that
// names a picture beside its set shows the picture whole while face up,
// says its name, and shows the name in letters when the picture cannot be
// shown.
#include "board_window/card_table.h"
#include "board_window/board_window.h"
#include "board_window/result_panel.h"
#include "temp_files.h"
#include "widgets/controls.h"
#include "window_test_support.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace numorika {
namespace {

using namespace std::chrono_literals;
using testing::BoardRig;
using testing::kAnimals;
using testing::click;
using testing::control;
using testing::pairsOnBoard;

MovingCard* cardOf(BoardRig& rig, int slot)
{
    return rig.board().card(slot);
}

CardTable& table(BoardWindow& board)
{
    return *board.findChild<CardTable*>();
}

// Clicked where a click checks it, as on the title window's 「まぜる」.
void clickMotionSwitch(BoardRig& rig)
{
    auto* motionSwitch = control<QCheckBox>(&rig.board(), "motionSwitch");
    QTest::mouseClick(motionSwitch, Qt::LeftButton, {}, QPoint(8, motionSwitch->height() / 2));
}

QTimer* motionTimer(BoardWindow& board)
{
    return board.findChild<QTimer*>("motionTimer");
}

QTimer* celebrationTimer(BoardWindow& board)
{
    return board.findChild<QTimer*>("celebrationTimer");
}

// Whether the card takes a look for which wanted holds at some moment
// from `from` on, through everything it may do after a turn.
bool looksAtSomeMoment(const MovingCard& card, MotionTime from, const std::function<bool(const CardLook&)>& wanted)
{
    for (MotionTime t = from; t < from + 2s; t += 2ms)
        if (wanted(card.lookAt(t)))
            return true;
    return false;
}

bool shakes(const CardLook& look) { return look.shift != 0; }
bool sparkles(const CardLook& look) { return look.sparkle.has_value(); }
bool turnsOver(const CardLook& look) { return look.width < 1; }

// Waits for the frames to stop, as they must once nothing moves.
void waitUntilStill(BoardWindow& board)
{
    QTRY_VERIFY_WITH_TIMEOUT(!motionTimer(board)->isActive(), 5000);
}

// Two cards that are no pair.
std::pair<int, int> aMiss(const Board& board)
{
    const auto pairs = pairsOnBoard(board, board.count());
    return {pairs[0].first, pairs[1].first};
}

TEST(CardTable, CardsTurnShakeSparkleAndLeaveThenFramesStop)
{
    BoardRig rig(kAnimals, 8);
    BoardWindow& board = rig.board();
    EXPECT_FALSE(motionTimer(board)->isActive()) << "nothing moves before the deal";
    MotionTime before = table(board).now();
    rig.deal();
    EXPECT_TRUE(motionTimer(board)->isActive());
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_TRUE(looksAtSomeMoment(*cardOf(rig, slot), before, turnsOver)) << "every card turns face down: " << slot;
    waitUntilStill(board);
    EXPECT_TRUE(cardOf(rig, 0)->lookAt(table(board).now()).isStill());

    // Each turn's pause let run out at once, as the player's timer would.
    const auto [first, second] = aMiss(board.board());
    before = table(board).now();
    click(cardOf(rig, first));
    click(cardOf(rig, second));
    for (const int slot : {first, second}) {
        EXPECT_TRUE(looksAtSomeMoment(*cardOf(rig, slot), before, turnsOver)) << slot;
        EXPECT_TRUE(looksAtSomeMoment(*cardOf(rig, slot), before, shakes)) << "a miss shakes: " << slot;
        EXPECT_FALSE(looksAtSomeMoment(*cardOf(rig, slot), before, sparkles)) << slot;
    }
    before = table(board).now();
    rig.endPause();
    EXPECT_TRUE(looksAtSomeMoment(*cardOf(rig, first), before, turnsOver)) << "turned back, it turns over";
    EXPECT_FALSE(looksAtSomeMoment(*cardOf(rig, first), before, shakes)) << "and shakes no more";

    const auto [one, other] = pairsOnBoard(board.board(), 8).front();
    before = table(board).now();
    click(cardOf(rig, one));
    click(cardOf(rig, other));
    for (const int slot : {one, other}) {
        EXPECT_TRUE(looksAtSomeMoment(*cardOf(rig, slot), before, sparkles)) << "a pair sparkles: " << slot;
        EXPECT_FALSE(looksAtSomeMoment(*cardOf(rig, slot), before, shakes)) << slot;
        EXPECT_EQ(cardOf(rig, slot)->lookAt(before + 2s).opacity, 0) << "gone before the game takes it: " << slot;
    }
    rig.endPause();
    EXPECT_FALSE(cardOf(rig, one)->isVisible());
    waitUntilStill(board);
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_TRUE(cardOf(rig, slot)->lookAt(table(board).now()).isStill()) << slot;
}

// Everything a player, a test or a screen reader can find on the board.
struct ShownBoard {
    std::vector<QString> texts;
    std::vector<QString> names;
    std::vector<bool> visible;
    QString clock;
    bool won;

    bool operator==(const ShownBoard&) const = default;
};

ShownBoard shownBoard(BoardRig& rig)
{
    ShownBoard shown{{}, {}, {}, control<QLabel>(&rig.board(), "clockLabel")->text(),
                     control<QLabel>(&rig.board(), "winLabel")->isVisible()};
    for (int slot = 0; slot < kSetSize; ++slot) {
        shown.texts.push_back(cardOf(rig, slot)->text());
        shown.names.push_back(cardOf(rig, slot)->accessibleName());
        shown.visible.push_back(cardOf(rig, slot)->isVisible());
    }
    return shown;
}

// The same game played on two boards, one moving and one still: after every
// click and every pause they show the same; the still one never runs a
// frame, nor draws a card otherwise than still, nor holds back its result.
TEST(CardTable, WithMovementOffTheSameGameShowsTheSameAtEveryStepStill)
{
    BoardRig moving(kAnimals, 8);
    BoardRig still(kAnimals, 8);
    clickMotionSwitch(still);
    ASSERT_FALSE(still.settings.motion);
    const auto sameAndStill = [&](const char* step) {
        EXPECT_TRUE(shownBoard(moving) == shownBoard(still)) << step;
        EXPECT_FALSE(motionTimer(still.board())->isActive()) << step;
        EXPECT_FALSE(celebrationTimer(still.board())->isActive()) << step;
        for (int slot = 0; slot < 8; ++slot)
            EXPECT_TRUE(cardOf(still, slot)->lookAt(table(still.board()).now()).isStill()) << step << slot;
    };
    sameAndStill("before the deal");
    moving.deal();
    still.deal();
    sameAndStill("dealt");
    std::vector<std::pair<int, int>> turns{aMiss(moving.board().board())};
    for (const auto& pair : pairsOnBoard(moving.board().board(), 8))
        turns.push_back(pair);
    for (const auto& [first, second] : turns) {
        for (BoardRig* rig : {&moving, &still})
            click(cardOf(*rig, first));
        sameAndStill("first card");
        for (BoardRig* rig : {&moving, &still})
            click(cardOf(*rig, second));
        sameAndStill("second card");
        moving.endPause();
        still.endPause();
        sameAndStill("after the pause");
    }
    ASSERT_TRUE(still.board().board().winShown());
    EXPECT_FALSE(control<ResultPanel>(&still.board(), "resultLabel")->isHeld()) << "the result shows at once";
    EXPECT_EQ(control<QLabel>(&still.board(), "resultLabel")->text(),
              control<QLabel>(&moving.board(), "resultLabel")->text());
}

// A win is celebrated for a few seconds, the result drawn once it is over;
// a screen reader finds the result from the start.
TEST(CardTable, AWinIsCelebratedThenTheResultShows)
{
    BoardRig rig(kAnimals, 8);
    rig.deal();
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);
    auto* result = control<ResultPanel>(&rig.board(), "resultLabel");
    EXPECT_TRUE(result->isVisible());
    EXPECT_TRUE(result->isHeld());
    EXPECT_TRUE(celebrationTimer(rig.board())->isActive());
    QTRY_VERIFY_WITH_TIMEOUT(!celebrationTimer(rig.board())->isActive(), 6000);
    EXPECT_FALSE(result->isHeld());
    waitUntilStill(rig.board());
}

TEST(CardTable, DealtAgainMidCelebrationTheConfettiStops)
{
    BoardRig rig(kAnimals, 8);
    rig.deal();
    for (const auto& [first, second] : pairsOnBoard(rig.board().board(), 8))
        rig.turnPair(first, second);
    ASSERT_TRUE(celebrationTimer(rig.board())->isActive());
    click(control(&rig.board(), "againButton"));
    EXPECT_FALSE(celebrationTimer(rig.board())->isActive());
    EXPECT_FALSE(control<ResultPanel>(&rig.board(), "resultLabel")->isHeld());
}

// Turned off mid-game, nothing moves from then on; the switch is kept for
// the next board.
TEST(CardTable, TheMotionSwitchStopsEverythingAtOnceAndIsKept)
{
    BoardRig rig(kAnimals, 8);
    auto* motionSwitch = control<QCheckBox>(&rig.board(), "motionSwitch");
    EXPECT_TRUE(motionSwitch->isChecked());
    EXPECT_EQ(motionSwitch->text(), "うごき");
    rig.deal();
    ASSERT_TRUE(motionTimer(rig.board())->isActive());
    clickMotionSwitch(rig);
    EXPECT_FALSE(motionTimer(rig.board())->isActive());
    EXPECT_TRUE(cardOf(rig, 0)->lookAt(table(rig.board()).now()).isStill());
    EXPECT_FALSE(rig.settings.motion);
    click(cardOf(rig, 0));
    EXPECT_FALSE(motionTimer(rig.board())->isActive());

    rig.board().close();
    rig.start();
    EXPECT_FALSE(control<QCheckBox>(&rig.board(), "motionSwitch")->isChecked());
    rig.deal();
    EXPECT_FALSE(motionTimer(rig.board())->isActive());
}

// The share of the card's pixels in exactly its colour.
double shareInColor(MovingCard& card, const QColor& color)
{
    const QImage look = card.stillLook().toImage();
    int same = 0;
    for (int y = 0; y < look.height(); ++y)
        for (int x = 0; x < look.width(); ++x)
            same += look.pixelColor(x, y).rgb() == color.rgb();
    return double(same) / (look.width() * look.height());
}

// A face is its colour with its words on it; a back is patterned, in
// shades of the card's colour.
TEST(CardTable, TheBackHasADesignOfItsOwnInTheCardsColour)
{
    BoardRig rig(kAnimals, 8);
    const QColor color = BoardWindow::defaultCardColor();
    EXPECT_GT(shareInColor(*cardOf(rig, 0), color), 0.8) << "a face, before the deal";
    rig.deal();
    const double back = shareInColor(*cardOf(rig, 0), color);
    EXPECT_LT(back, 0.8) << "a back has a design";
    EXPECT_GT(back, 0.2) << "in the card's colour";
    const QImage look = cardOf(rig, 0)->stillLook().toImage();
    const QColor middle = look.pixelColor(look.width() / 2, look.height() / 2);
    EXPECT_NE(middle.rgb(), color.rgb());
    EXPECT_NEAR(middle.hslHue(), color.hslHue(), 3) << "a shade of the card's colour";
}

namespace fs = std::filesystem;

// A picture of one colour, saved as PNG in folder.
void savePicture(const fs::path& file, QColor color)
{
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(color);
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string()), "PNG"));
}

QColor middleOf(CardButton* card)
{
    const QImage drawn = card->grab().toImage();
    return drawn.pixelColor(drawn.width() / 2, drawn.height() / 2);
}

TEST(CardTable, PictureCardsShowTheirPictureFaceUpAndSayItsName)
{
    const testing::TempDir dir;
    dir.folder("e");
    savePicture(dir.path() / "e" / "あか.png", Qt::red);
    const std::string set = dir.writeCp932(
        "e.txt", "e/あか.png,あか,e/あか.png《まっか》,e/あか.png,ないえ.png,くろ,しろ,しろ,end,いろ,");
    testing::BoardRig rig(set, 8, testing::kReadAloudOff);

    const std::vector<std::tuple<int, bool, QString>> cards = {
        {0, true, "あか"}, {1, false, "あか"}, {2, true, "まっか"}, {3, true, "あか"}, {4, false, "ないえ"}, {6, false, "しろ"},
    };
    for (const auto& [slot, picture, name] : cards) {
        CardButton* card = rig.card(slot);
        EXPECT_EQ(card->showsPicture(), picture) << slot;
        EXPECT_EQ(card->text(), name) << slot;
        EXPECT_TRUE(card->accessibleName().endsWith("　" + name)) << card->accessibleName().toStdString();
        EXPECT_EQ(middleOf(card) == QColor(Qt::red), picture) << slot;
    }

    // Face down, no card shows its picture; turned, it does and says it.
    rig.deal();
    for (int slot = 0; slot < 8; ++slot)
        EXPECT_FALSE(rig.card(slot)->showsPicture()) << slot;
    int slot = 0;
    while (rig.board().board().face(slot).text != "e/あか.png")
        ++slot;
    testing::click(rig.card(slot));
    testing::waitForCardsToTurn();
    EXPECT_TRUE(rig.card(slot)->showsPicture());
    EXPECT_EQ(middleOf(rig.card(slot)), QColor(Qt::red));
    const QString told = rig.board().findChild<QLabel*>("announcer")->accessibleName();
    EXPECT_TRUE(told.endsWith("あか")) << told.toStdString();
    EXPECT_FALSE(told.contains(".png")) << told.toStdString();
}

// A set read meanwhile from another folder shows that folder's pictures,
// even where the names are the same.
TEST(CardTable, ASetBroughtForwardShowsThePicturesBesideItsOwnFile)
{
    const testing::TempDir dir;
    const fs::path red = dir.folder("red");
    const fs::path blue = dir.folder("blue");
    savePicture(red / "p.png", Qt::red);
    savePicture(blue / "p.png", Qt::blue);
    const std::string text = "p.png,p.png,a,a,b,b,c,c,end,いろ,";
    testing::BoardRig rig(dir.writeCp932("red/set.txt", text).string(), 8);
    EXPECT_EQ(middleOf(rig.card(0)), QColor(Qt::red));
    rig.loadCardSet(dir.writeCp932("blue/set.txt", text).string());
    rig.start();
    testing::waitForCardsToTurn();
    EXPECT_EQ(middleOf(rig.card(0)), QColor(Qt::blue));
}

}  // namespace
}  // namespace numorika
