// Text set the way the game's windows set it: one em from line to line,
// broken where Japanese text may break when it is wider than its box, with
// the readings over its kanji, drawn cut at the box's edges.
#pragma once

#include "text_layout/break_points.h"

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace numorika {

// Pixels: a line this wide holds any text the game sets.
constexpr int kOneLine = 1 << 16;

enum class Alignment { Left, Centred };
// Where a text block stands in its box: from the top, or around the box's
// middle by its lines, or with its letters' ink, drawn weight included,
// exactly in the box's centre.
enum class Placement { Top, Middle, InkCentred };

// A text set in lines. Readings written over its letters are set in small
// kana, centred over them, in a band above each line: the block's height
// and ink count them.
class TextBlock {
public:
    // Lines as wide as width, less margin at either side.
    TextBlock(const QString& text, const QFont& font, int width, Alignment alignment,
              Wrap wrap = Wrap::AnywhereIfNeeded, int margin = 0);

    QStringList lines() const;
    qreal height() const;
    // The widest line's width, which is more than the box's when a word
    // that may not be broken does not fit.
    qreal width() const;
    const QFont& font() const { return font_; }
    // The letters' size; from one line to the next, with the band of
    // readings above when the text has them.
    qreal em() const { return em_; }

    // Draws the text in box where placement says; nothing lands outside box.
    void draw(QPainter& painter, const QRect& box, Placement placement) const;
    // Where draw puts the letters' ink, before the cut at box.
    QRectF inkRect(const QRect& box, Placement placement) const;

    // Where draw puts each reading, in the order of the text: the em box of
    // the letters it stands over and their ink, the box of its small kana's
    // line and their ink.
    struct ReadingPlace {
        QRectF base;
        QRectF baseInk;
        QRectF kana;
        QRectF kanaInk;
    };
    std::vector<ReadingPlace> readingPlaces(const QRect& box, Placement placement) const;

private:
    struct ReadingLine {
        std::unique_ptr<QTextLayout> kana;
        QRectF base;  // the em box of the letters under it
        QRectF baseInk;
    };

    qreal lineTop(int line) const;
    void setReadings(const ShownText& shown);
    void keepReadingsApart();
    QPointF origin(const QRect& box, Placement placement) const;
    int boldStrokes() const;
    const QRectF& ink() const;
    QRectF layoutInk() const;

    QFont font_;
    QTextLayout layout_;
    qreal em_ = 0;
    // Above each line, when the text has readings.
    qreal readingBand_ = 0;
    std::vector<ReadingLine> readings_;
    bool drawnBold_ = false;
    // Where the letters' ink lies, drawn at the origin; found when first asked.
    mutable std::optional<QRectF> ink_;
};

}  // namespace numorika
