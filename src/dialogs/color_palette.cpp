/*
 * Shows the palette's colours as a grid of square swatches, four to a row, above the shared bottom
 * row whose more-choices button asks for another colour. A swatch's click stores its colour and
 * accepts the dialog. The other-colour button sets a flag and accepts, for the caller to read
 * after exec(). The dialog filters each swatch's keys so that Up and Down move a whole row.
 */
#include "dialogs/color_palette.h"

#include "dialogs/bottom_row.h"
#include "widgets/fonts.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace numorika {
namespace {

// What the palette says, in one place.
QString paletteCaption() { return QStringLiteral("カードの いろ"); }
QString headingText() { return QStringLiteral("どの いろに する？"); }
QString otherColorCaption() { return QStringLiteral("ほかの いろ…"); }
QString otherColorName() { return QStringLiteral("ほかの いろ"); }

constexpr int kSwatchSide = 88;
constexpr int kSwatchesInARow = 4;

}  // namespace

const std::vector<PaletteColor>& paletteColors()
{
    // Built once on first call. Its order is the grid's reading order: eight colours make two rows
    // of four.
    static const std::vector<PaletteColor> colors{
        {QColor(192, 192, 255), QStringLiteral("むらさき")}, {QColor(255, 192, 203), QStringLiteral("ピンク")},
        {QColor(255, 208, 144), QStringLiteral("オレンジ")}, {QColor(255, 255, 144), QStringLiteral("きいろ")},
        {QColor(176, 240, 176), QStringLiteral("みどり")},   {QColor(160, 216, 255), QStringLiteral("みずいろ")},
        {QColor(255, 255, 255), QStringLiteral("しろ")},     {QColor(0, 0, 128), QStringLiteral("こんいろ")},
    };
    return colors;
}

ColorPalette::ColorPalette(const QColor& current, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(paletteCaption());
    auto* heading = new Label(headingText(), Alignment::Centred, this);
    heading->setObjectName(QStringLiteral("headingLabel"));
    heading->setFont(gameFont(kPGothic, 18, true));
    heading->setFixedHeight(40);

    auto* column = new QVBoxLayout(this);
    column->addWidget(heading);
    column->addWidget(createSwatches(current));
    column->addWidget(createBottomRow());
    // Fixed to the size hint only after every widget is in the layout, so the dialog fits its
    // contents.
    setFixedSize(sizeHint());
    new KeyboardUse(*this);
}

// Left, Right and Tab go from swatch to swatch, as between any buttons side
// by side; Up and Down are the palette's own (eventFilter).
QWidget* ColorPalette::createSwatches(const QColor& current)
{
    swatchGrid_ = new QWidget(this);
    auto* grid = new QGridLayout(swatchGrid_);
    grid->setSpacing(12);
    FlatButton* focused = nullptr;
    const std::vector<PaletteColor>& colors = paletteColors();
    for (std::size_t i = 0; i < colors.size(); ++i) {
        auto* swatch = new FlatButton(QString(), colors[i].color, swatchGrid_);
        swatch->setObjectName(QStringLiteral("swatch"));
        swatch->setAccessibleName(colors[i].name);
        swatch->setFixedSize(kSwatchSide, kSwatchSide);
        const QColor color = colors[i].color;
        // Each click handler captures its own copy of its swatch's colour.
        connect(swatch, &QPushButton::clicked, this, [this, color] {
            chosen_ = color;
            accept();
        });
        // Swatch i sits at row i / 4, column i % 4; swatch 5 is at row 1, column 1.
        grid->addWidget(swatch, int(i) / kSwatchesInARow, int(i) % kSwatchesInARow);
        swatch->installEventFilter(this);
        // The first swatch is taken, then replaced by any swatch whose colour equals current. A
        // current colour off the palette leaves the keyboard on the first swatch.
        if (!focused || color == current)
            focused = swatch;
    }
    focused->setFocus();
    return swatchGrid_;
}

// Up and Down go to the swatch above or below, and no further: as buttons
// side by side, they would go on to the next swatch in the row.
bool ColorPalette::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    const std::vector<FlatButton*> all = swatches();
    const auto at = std::find(all.begin(), all.end(), watched);
    // Keys of widgets that are not swatches pass through untouched.
    if (at == all.end())
        return false;
    // Index 2 with Down goes to 6. Index 5 with Down would be 9, past the last swatch, so focus
    // stays.
    const int to = int(at - all.begin()) + (key == Qt::Key_Down ? kSwatchesInARow : -kSwatchesInARow);
    if (to >= 0 && to < int(all.size()))
        all[std::size_t(to)]->setFocus(Qt::OtherFocusReason);
    // The key is used up even at an edge, so it never goes on to the default move to the next
    // swatch.
    return true;
}

QWidget* ColorPalette::createBottomRow()
{
    QWidget* row = numorika::createBottomRow(*this, {otherColorCaption(), otherColorName(), "otherColorButton", 180});
    connect(moreChoicesButton(*row), &QPushButton::clicked, this, [this] {
        otherColorAsked_ = true;
        accept();
    });
    return row;
}

std::vector<FlatButton*> ColorPalette::swatches() const
{
    std::vector<FlatButton*> found;
    // Swatches are the grid widget's only direct FlatButton children, in creation order;
    // eventFilter's index arithmetic rests on this matching the palette's order.
    for (auto* swatch : swatchGrid_->findChildren<FlatButton*>(Qt::FindDirectChildrenOnly))
        found.push_back(swatch);
    return found;
}

}  // namespace numorika
