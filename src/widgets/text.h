// Text set the way the game's windows set it: one em from line to line,
// broken where Japanese text may break when it is wider than its box, and
// cut at the box's edges, or else set smaller until it fits.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace numorika {

enum class Alignment { Left, Centred };
enum class Placement { Top, Middle };

// Where lines may break when the text is wider than its box.
enum class Wrap {
    // Where the language allows, and inside a word too wide for a line.
    AnywhereIfNeeded,
    // Only where the language allows: at spaces, and between Japanese
    // letters but never before small kana, 「ー」, a closing bracket or
    // 「、」「。」, never after an opening bracket. A line may end up wider
    // than the box.
    AllowedPoints,
    // As AllowedPoints, but never between two letters or digits: a run of
    // kana and kanji stays whole, as a word does.
    WholeWords,
};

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

    // Draws the text in box, from its top or around its middle; nothing
    // lands outside box.
    void draw(QPainter& painter, const QRect& box, Placement placement) const;
    // Where draw puts the letters' ink, before the cut at box.
    QRectF inkRect(const QRect& box, Placement placement) const;

private:
    qreal top(const QRect& box, Placement placement) const;
    int boldStrokes() const;

    QFont font_;
    QTextLayout layout_;
    qreal em_ = 0;
    bool drawnBold_ = false;
};

// Lays out and draws text in font once, on an image nobody sees, so that the
// font's files and engine, the text's shaping and its glyphs are loaded
// before a window first draws it.
void warmText(const QString& text, const QFont& font);

// What happens to text too large for its box.
enum class Overflow {
    // It is cut at the box's edges.
    Clip,
    // It is set smaller, just enough that every letter, drawn in the
    // middle of the box, stays a margin inside it. Text that fits is set
    // as Clip sets it.
    Shrink,
};

// A control's text block, set again only when what it is set from changes:
// a control repaints far more often than its text, font or size change.
class CachedTextBlock {
public:
    explicit CachedTextBlock(Alignment alignment, Overflow overflow = Overflow::Clip)
        : alignment_(alignment), overflow_(overflow)
    {
    }
    const TextBlock& get(const QString& text, const QFont& font, QSize box);

private:
    Alignment alignment_;
    Overflow overflow_;
    QString text_;
    QFont font_;
    QSize box_;
    std::optional<TextBlock> block_;
};

}  // namespace numorika
