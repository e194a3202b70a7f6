// Text set the way the game's windows set it: one em from line to line,
// broken where Japanese text may break when it is wider than its box, and
// cut at the box's edges, or else kept in whole words at a size that fits.
#pragma once

#include <QFont>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

class QPainter;

namespace numorika {

// A text as a card shows it: its letters, and the readings written over
// some of them (｜漢字《かんじ》, 漢字《かんじ》). Offsets count UTF-16 code
// units of letters.
struct ShownText {
    struct Reading {
        qsizetype begin = 0;
        qsizetype end = 0;
        QString kana;
    };
    QString letters;
    std::vector<Reading> readings;
};

// The text's letters, its readings taken out, and which letters each
// reading stands over. Line breaks become line breaks of the layout.
ShownText shownText(const QString& text);

enum class Alignment { Left, Centred };
// Where a text block stands in its box: from the top, or around the box's
// middle by its lines, or with its letters' ink, drawn weight included,
// exactly in the box's centre.
enum class Placement { Top, Middle, InkCentred };

// Where lines may break when the text is wider than its box.
enum class Wrap {
    // Where the language allows, and inside a word too wide for a line.
    AnywhereIfNeeded,
    // Only where the language allows: at spaces, and between Japanese
    // letters but never before small kana, 「ー」, a closing bracket or
    // 「、」「。」, never after an opening bracket. A line may end up wider
    // than the box.
    AllowedPoints,
    // As AllowedPoints, but only between words, as the Japanese dictionary
    // finds them: a word stays whole, a line wider than the box if need be.
    WholeWords,
};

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

// A card's text as it is read aloud: each reading in place of the letters
// it stands over, so that a voice reads the kanji as the card means them.
QString textAsRead(const QString& text);

// Whether text in font fits box with every word whole: no line wider than
// the box less margin at either side, and the letters' ink at least margin
// inside the box on every side when centred.
bool fitsWhole(const QString& text, const QFont& font, QSize box, int margin);

// The largest pixel size, from smallestPixels up to font's own, at which
// every one of texts fitsWhole; smallestPixels when not all do there.
int largestWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int smallestPixels);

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
