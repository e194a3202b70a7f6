// Text set the way the game's windows set it: one em from line to line,
// broken where Japanese text may break when it is wider than its box, and
// cut at the box's edges.
#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <optional>

class QPainter;

namespace numorika {

enum class Alignment { Left, Centred };
enum class Placement { Top, Middle };

class TextBlock {
public:
    TextBlock(const QString& text, const QFont& font, int width, Alignment alignment);

    QStringList lines() const;
    qreal height() const;

    // Draws the text in box, from its top or around its middle; nothing
    // lands outside box.
    void draw(QPainter& painter, const QRect& box, Placement placement) const;

private:
    QTextLayout layout_;
    qreal em_ = 0;
    bool drawnBold_ = false;
};

// Lays out and draws text in font once, on an image nobody sees, so that the
// font's files and engine, the text's shaping and its glyphs are loaded
// before a window first draws it.
void warmText(const QString& text, const QFont& font);

// A control's text block, set again only when what it is set from changes:
// a control repaints far more often than its text, font or width change.
class CachedTextBlock {
public:
    explicit CachedTextBlock(Alignment alignment) : alignment_(alignment) {}
    const TextBlock& get(const QString& text, const QFont& font, int width);

private:
    Alignment alignment_;
    QString text_;
    QFont font_;
    int width_ = 0;
    std::optional<TextBlock> block_;
};

}  // namespace numorika
