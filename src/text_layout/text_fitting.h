// Text fitted to a box: the largest letters at which every word stays whole,
// and a control's text block set again only when what it is set from changes.
#pragma once

#include "text_layout/text_block.h"

#include <QFont>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace numorika {

// Whether text in font fits box with every word whole: no line wider than
// the box less margin at either side, and the letters' ink at least margin
// inside the box on every side when centred.
bool fitsWhole(const QString& text, const QFont& font, QSize box, int margin);

// The largest pixel size, from smallestPixels up to font's own, at which
// every one of texts fitsWhole; smallestPixels when not all do there.
int largestWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int smallestPixels);

// The same from fittingPixels, where every one of texts is known to fit (or
// the least size allowed): the room they leave there gives the first guess,
// so that the search for how large they can grow tries few sizes.
int largerWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int fittingPixels);

// Lays out and draws text in font once, on an image nobody sees, so that the
// font's files and engine, the text's shaping and its glyphs are loaded
// before a window first draws it.
void warmText(const QString& text, const QFont& font);

// What happens to text too large for its box.
enum class Overflow {
    // It is cut at the box's edges.
    Clip,
    // The words stay whole on their lines, and the letters' ink is centred a
    // margin inside the box; only a word too wide for a line at the font's
    // size breaks, where Japanese allows. The window chooses the size that
    // fits (largestWholeWordsPixels).
    WholeWords,
};

// A control's text block, set again only when what it is set from changes:
// a control repaints far more often than its text, font or size change.
class CachedTextBlock {
public:
    explicit CachedTextBlock(Alignment alignment, Overflow overflow = Overflow::Clip)
        : alignment_(alignment), overflow_(overflow)
    {
    }
    const TextBlock& get(const QString& text, const QFont& font, QSize box, int margin = 0);
    Overflow overflow() const { return overflow_; }
    // Where text that is clipped, not fitted whole, breaks.
    void setWrap(Wrap wrap)
    {
        wrap_ = wrap;
        block_.reset();
    }

private:
    Alignment alignment_;
    Overflow overflow_;
    Wrap wrap_ = Wrap::AnywhereIfNeeded;
    QString text_;
    QFont font_;
    QSize box_;
    int margin_ = 0;
    std::optional<TextBlock> block_;
};

}  // namespace numorika
