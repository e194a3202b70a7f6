// A card clicked before the deal: the child is shown the deal button (a
// note pointing at it, the button flashing) and told to press it, by the
// game's voice while it reads the cards aloud and by the screen reader when
// it does not. The deal ends it all at once.
#include "board_window/deal_hint.h"
#include "window_test_support.h"

#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

namespace numorika {
namespace {

using namespace numorika::testing;

struct HintRig : BoardRig {
    explicit HintRig(bool readAloud) : BoardRig(kAnimals, 8, readAloud) { board().show(); }
    QLabel* note() { return board().findChild<QLabel*>("dealHint"); }
    QColor dealColor() { return static_cast<FlatButton*>(control(&board(), "dealButton"))->backColor(); }
    void step() { QMetaObject::invokeMethod(board().findChild<QTimer*>("dealHintTimer"), "timeout"); }
    bool announced(const QString& text)
    {
        for (QLabel* label : board().findChildren<QLabel*>("announcer"))
            if (label->accessibleName() == text)
                return true;
        return false;
    }
};

TEST(DealHint, ACardClickedBeforeTheDealPointsAtTheDealButton)
{
    for (const bool readAloud : {true, false}) {
        SCOPED_TRACE(readAloud);
        HintRig rig(readAloud);
        const QColor own = rig.dealColor();
        const std::string caption = rig.board().board().slot(2).caption;
        ASSERT_FALSE(rig.note()->isVisible());

        click(rig.card(2));
        EXPECT_TRUE(rig.note()->isVisible());
        EXPECT_NE(rig.dealColor(), own);
        // The click itself still does nothing.
        EXPECT_EQ(rig.board().board().slot(2).caption, caption);
        EXPECT_TRUE(rig.sound.played.empty());
        const std::string told = DealHint::spoken().toStdString();
        if (readAloud) {
            EXPECT_EQ(rig.words.news, std::vector<std::string>{told});
        } else {
            EXPECT_TRUE(rig.words.said.empty());
            EXPECT_TRUE(rig.announced(DealHint::spoken()));
        }

        // Three flashes, then the button in its own colour while the note
        // stays a while longer.
        for (int step = 1; step < 16; ++step) {
            rig.step();
            EXPECT_EQ(rig.dealColor() != own, step < 6 && step % 2 == 0) << step;
            EXPECT_TRUE(rig.note()->isVisible()) << step;
        }
        rig.step();
        EXPECT_FALSE(rig.note()->isVisible());
        EXPECT_EQ(rig.dealColor(), own);
    }
}

TEST(DealHint, TheDealEndsTheHintAndCardsTurnWithoutIt)
{
    HintRig rig(kReadAloudOff);
    const QColor own = rig.dealColor();
    click(rig.card(0));
    rig.deal();
    EXPECT_FALSE(rig.note()->isVisible());
    EXPECT_EQ(rig.dealColor(), own);

    click(rig.card(0));
    EXPECT_FALSE(rig.note()->isVisible());
    EXPECT_EQ(rig.dealColor(), own);
    EXPECT_FALSE(rig.board().board().slot(0).caption.empty());
}

}  // namespace
}  // namespace numorika
