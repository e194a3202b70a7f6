// Picture cards on the board: a card naming a picture beside its set shows
// the picture whole while face up, says its name, and shows the name in
// letters when the picture cannot be shown.
#include "board_window/board_window.h"
#include "temp_files.h"
#include "widgets/controls.h"
#include "window_test_support.h"

#include <QImage>
#include <QLabel>

#include <gtest/gtest.h>

namespace numorika {
namespace {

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
    EXPECT_EQ(middleOf(rig.card(0)), QColor(Qt::blue));
}

}  // namespace
}  // namespace numorika
