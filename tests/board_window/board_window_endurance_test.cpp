// The board window opened and closed a thousand times, and hundreds of
// random clicks: no widget is left behind. The sanitizer build runs the same
// test under LeakSanitizer, which catches what is lost outside Qt's objects.
#include "window_test_support.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <random>

namespace numorika {
namespace {

using testing::GameRig;
using testing::click;
using testing::control;

int livingWidgets()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return int(QApplication::allWidgets().size());
}

TEST(BoardWindowEndurance, OpenedAndClosedAThousandTimesLeavesNothingBehind)
{
    GameRig rig;
    rig.loadCardSet(NUMORIKA_DATA_DIR "/crdir/kanji.txt");
    rig.start();
    click(control(&rig.board(), "backButton"));
    const int widgetsWithoutBoard = livingWidgets();

    for (int round = 0; round < 1000; ++round) {
        rig.chooseCount(kCardCounts[round % kCardCounts.size()]);
        rig.start();
        rig.deal();
        click(rig.card(round % 8));
        click(control(&rig.board(), "backButton"));
        ASSERT_EQ(rig.title.board(), nullptr) << "round " << round;
    }
    EXPECT_EQ(livingWidgets(), widgetsWithoutBoard);
}

TEST(BoardWindowEndurance, HundredsOfRandomClicksLeaveNothingBehind)
{
    testing::BoardRig rig(testing::kKanji, 20);
    rig.deal();
    const int widgets = livingWidgets();

    std::mt19937 rng(7);
    for (int step = 0; step < 500; ++step) {
        if (rng() % 40 == 0)
            rig.deal();
        else if (rng() % 3 == 0)
            rig.endPause();
        else
            click(rig.card(int(rng() % 20)));
    }
    EXPECT_EQ(livingWidgets(), widgets);
}

}  // namespace
}  // namespace numorika
