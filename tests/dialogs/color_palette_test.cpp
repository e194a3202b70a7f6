// The children's palette behind 「カードの色」: large swatches of distinct
// colours, each named for a screen reader, the keyboard at the cards'
// colour; a swatch chooses its colour, 「ほかの いろ…」 asks for Qt's full
// dialog, and Escape or 「もどる」 chooses nothing.
#include "dialogs/color_palette.h"
#include "dialogs/qt_dialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace numorika {
namespace {

QPushButton* button(const QDialog& dialog, const char* name)
{
    return dialog.findChild<QPushButton*>(name);
}

TEST(ColorPalette, LargeDistinctSwatchesEachNamed)
{
    ColorPalette palette(QColor(192, 192, 255), nullptr);
    const std::vector<FlatButton*> swatches = palette.swatches();
    ASSERT_EQ(swatches.size(), paletteColors().size());
    EXPECT_GE(swatches.size(), 6u);
    QSet<QRgb> colors;
    QSet<QString> names;
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        EXPECT_EQ(swatches[i]->backColor(), paletteColors()[i].color) << i;
        EXPECT_GE(swatches[i]->width(), 64) << i;
        EXPECT_GE(swatches[i]->height(), 64) << i;
        colors.insert(swatches[i]->backColor().rgb());
        names.insert(swatches[i]->accessibleName());
    }
    EXPECT_EQ(colors.size(), qsizetype(swatches.size()));
    EXPECT_EQ(names.size(), qsizetype(swatches.size()));
    EXPECT_FALSE(names.contains(QString()));
    EXPECT_EQ(button(palette, "otherColorButton")->text(), "ほかの いろ…");
}

// The keyboard starts at the swatch of the cards' colour, or at the first
// when the cards have a colour of the full dialog's.
TEST(ColorPalette, TheKeyboardStartsAtTheCardsColour)
{
    for (std::size_t at : {std::size_t(0), std::size_t(3), paletteColors().size() - 1}) {
        ColorPalette palette(paletteColors()[at].color, nullptr);
        palette.show();
        EXPECT_EQ(palette.focusWidget(), palette.swatches()[at]) << at;
    }
    ColorPalette palette(QColor(1, 2, 3), nullptr);
    palette.show();
    EXPECT_EQ(palette.focusWidget(), palette.swatches()[0]);
}

// The swatches lie in rows: Up and Down go to the swatch above or below and
// stop at the top and bottom rows; Left and Right go along the reading
// order, from a row's end on to the next row.
TEST(ColorPalette, TheArrowsGoAlongAndBetweenTheRows)
{
    const int row = 4;
    ASSERT_EQ(paletteColors().size(), std::size_t(2 * row));
    ColorPalette palette(paletteColors()[1].color, nullptr);
    palette.show();
    const std::vector<FlatButton*> swatches = palette.swatches();
    const auto focusedSwatch = [&] {
        return int(std::find(swatches.begin(), swatches.end(), palette.focusWidget()) - swatches.begin());
    };
    const std::vector<std::pair<Qt::Key, int>> moves{
        {Qt::Key_Down, 1 + row}, {Qt::Key_Down, 1 + row}, {Qt::Key_Up, 1}, {Qt::Key_Up, 1},
        {Qt::Key_Right, 2},      {Qt::Key_Right, 3},      {Qt::Key_Right, row}, {Qt::Key_Left, 3},
    };
    for (const auto& [key, to] : moves) {
        QTest::keyClick(palette.focusWidget(), key);
        EXPECT_EQ(focusedSwatch(), to) << key;
    }
}

struct PaletteAnswer {
    const char* name;
    std::function<void(ColorPalette&)> answer;
    std::optional<QColor> chosen;
    bool otherAsked;
};

class PaletteAnswers : public ::testing::TestWithParam<PaletteAnswer> {};

TEST_P(PaletteAnswers, CloseWithWhatWasChosen)
{
    ColorPalette palette(paletteColors()[0].color, nullptr);
    palette.show();
    QApplication::setActiveWindow(&palette);
    GetParam().answer(palette);
    EXPECT_FALSE(palette.isVisible());
    EXPECT_EQ(palette.result() == QDialog::Accepted, GetParam().chosen || GetParam().otherAsked);
    EXPECT_EQ(palette.chosenColor(), GetParam().chosen);
    EXPECT_EQ(palette.otherColorAsked(), GetParam().otherAsked);
}

INSTANTIATE_TEST_SUITE_P(
    ColorPalette, PaletteAnswers,
    ::testing::Values(
        PaletteAnswer{"ASwatchClicked", [](ColorPalette& p) { p.swatches()[4]->click(); }, paletteColors()[4].color,
                      false},
        // Right from the first swatch, then Space, as a child at the keys.
        PaletteAnswer{"ArrowAndSpace",
                      [](ColorPalette& p) {
                          QTest::keyClick(p.focusWidget(), Qt::Key_Right);
                          QTest::keyClick(p.focusWidget(), Qt::Key_Space);
                      },
                      paletteColors()[1].color, false},
        PaletteAnswer{"OtherColour", [](ColorPalette& p) { button(p, "otherColorButton")->click(); }, std::nullopt,
                      true},
        PaletteAnswer{"Back", [](ColorPalette& p) { button(p, "backButton")->click(); }, std::nullopt, false},
        PaletteAnswer{"Escape", [](ColorPalette& p) { QTest::keyClick(&p, Qt::Key_Escape); }, std::nullopt, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Through the game's dialogs: a swatch is the colour chosen; 「ほかの いろ…」
// opens Qt's colour dialog, whose colour it is then.
TEST(ColorPalette, TheGamesDialogsOpenItAndTheFullDialogBehindIt)
{
    QtDialogs dialogs{QString(), {}};
    QTimer::singleShot(0, [] {
        auto* palette = qobject_cast<ColorPalette*>(QApplication::activeModalWidget());
        ASSERT_NE(palette, nullptr);
        palette->swatches()[2]->click();
    });
    EXPECT_EQ(dialogs.chooseColor(nullptr, Qt::white), paletteColors()[2].color);

    const QColor other(12, 34, 56);
    QTimer::singleShot(0, [other] {
        auto* palette = qobject_cast<ColorPalette*>(QApplication::activeModalWidget());
        ASSERT_NE(palette, nullptr);
        QTimer::singleShot(0, [other] {
            auto* full = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(full, nullptr);
            full->setCurrentColor(other);
            full->accept();
        });
        button(*palette, "otherColorButton")->click();
    });
    EXPECT_EQ(dialogs.chooseColor(nullptr, Qt::white), other);
}

}  // namespace
}  // namespace numorika
