// Choosing the cards' colour as a child does: a few large swatches, and
// Qt's full colour dialog behind 「ほかの いろ…」 for any other colour.
#pragma once

#include "widgets/controls.h"

#include <QColor>
#include <QDialog>

#include <optional>
#include <vector>

namespace numorika {

// A colour of the palette and its name, in kana a screen reader's voice
// reads well.
struct PaletteColor {
    QColor color;
    QString name;
};

// The palette's colours, the board's own card colour first.
const std::vector<PaletteColor>& paletteColors();

// A modal dialog over the window that opens it, the keyboard at the
// swatch of the colour the cards have (or at the first). Left and Right go
// from swatch to swatch in reading order, Up and Down to the swatch above
// or below. It is accepted
// when a swatch is chosen or another colour asked for, and rejected by
// 「もどる」, Escape or its frame.
class ColorPalette final : public QDialog {
    Q_OBJECT
public:
    ColorPalette(const QColor& current, QWidget* parent);

    // The swatch chosen; nothing when none was.
    const std::optional<QColor>& chosenColor() const { return chosen_; }
    // Whether the player asked for Qt's full colour dialog.
    bool otherColorAsked() const { return otherColorAsked_; }

    // The swatches, in the palette's order.
    std::vector<FlatButton*> swatches() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* createSwatches(const QColor& current);
    QWidget* createBottomRow();

    QWidget* swatchGrid_ = nullptr;
    std::optional<QColor> chosen_;
    bool otherColorAsked_ = false;
};

}  // namespace numorika
