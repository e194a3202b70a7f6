#include "widgets/text.h"

#include "widgets/fonts.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>
#include <functional>

namespace numorika {
namespace {

// Where the baseline sits below a line's top, in ems: the bottom eighth of
// the em holds what hangs below the line, as in the game's gothic faces.
constexpr qreal kBaselineEms = 0.88;

constexpr QSize kWarmingImageSize(16, 16);
constexpr int kOneLine = 1 << 16;  // pixels: wide enough for any text

// Text shrunk to fit sets its lines a sixteenth of an em inside the box.
// The proportional gothic's narrowed letter spacing lets a line's last
// letter reach a little past the line's end; a sixteenth of an em is more
// than that, so the letters keep clear of the box's edges.
constexpr int kEmsPerMargin = 16;

// Text shrunk to fit keeps its words whole unless breaking them lets the
// letters be more than half as large again: a child reads a word more
// easily whole, but not once its letters get much smaller.
constexpr double kLeastWholeWordsShare = 2.0 / 3;  // of the broken words' letter size

// Joins the letters on either side: no line breaks there.
constexpr QChar kWordJoiner(0x2060);

// Line breaks inside a text become line breaks of the layout.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QChar('\n'), QChar::LineSeparator);
    text.replace(QChar('\r'), QChar::LineSeparator);
    return text;
}

char32_t codePointBefore(const QString& text, qsizetype i)
{
    if (i >= 2 && text[i - 1].isLowSurrogate() && text[i - 2].isHighSurrogate())
        return QChar::surrogateToUcs4(text[i - 2], text[i - 1]);
    return text[i - 1].unicode();
}

char32_t codePointAt(const QString& text, qsizetype i)
{
    if (i + 1 < text.size() && text[i].isHighSurrogate() && text[i + 1].isLowSurrogate())
        return QChar::surrogateToUcs4(text[i], text[i + 1]);
    return text[i].unicode();
}

// A word joiner wherever a line could break between two letters or digits,
// which is between any two Japanese letters.
QString withWholeWords(const QString& text)
{
    QString joined;
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    qsizetype from = 0;
    for (qsizetype at = breaks.toNextBoundary(); at > 0 && at < text.size(); at = breaks.toNextBoundary()) {
        if (!QChar::isLetterOrNumber(codePointBefore(text, at)) || !QChar::isLetterOrNumber(codePointAt(text, at)))
            continue;
        joined += QStringView(text).sliced(from, at - from);
        joined += kWordJoiner;
        from = at;
    }
    joined += QStringView(text).sliced(from);
    return joined;
}

QString laidOutText(const QString& text, Wrap wrap)
{
    const QString lines = withLineSeparators(text);
    return wrap == Wrap::WholeWords ? withWholeWords(lines) : lines;
}

QTextOption::WrapMode wrapMode(Wrap wrap)
{
    return wrap == Wrap::AnywhereIfNeeded ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap;
}

int emOf(const QFont& font)
{
    return QFontInfo(font).pixelSize();
}

int marginOf(const QFont& font)
{
    return (emOf(font) + kEmsPerMargin - 1) / kEmsPerMargin;
}

QFont atPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Whether text in font, laid out with its lines margin inside box, fits
// box: its lines stand margin inside box, and no letter reaches past box's
// edges when drawn in its middle.
bool fits(const QString& text, const QFont& font, QSize box, Alignment alignment, Wrap wrap, int margin)
{
    const QRect area(QPoint(0, 0), box);
    const TextBlock block(text, font, box.width(), alignment, wrap, margin);
    if (block.width() > box.width() - 2 * margin || block.height() > box.height() - 2 * margin)
        return false;
    const QRectF ink = block.inkRect(area, Placement::Middle);
    return ink.isEmpty() || QRectF(area).contains(ink);
}

// The largest pixel size from 1 to largest that fitsAt, 0 when none does.
// A smaller size never needs more room.
int largestFitting(int largest, const std::function<bool(int)>& fitsAt)
{
    int low = 0;
    int high = largest;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (fitsAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
}

struct Fit {
    QFont font;
    Wrap wrap = Wrap::AnywhereIfNeeded;
    int margin = 0;
};

Fit fitText(const QString& text, const QFont& font, QSize box, Alignment alignment)
{
    // Text that fits stays as the windows have always set it.
    if (fits(text, font, box, alignment, Wrap::AllowedPoints, 0))
        return {font, Wrap::AllowedPoints, 0};
    const auto largestFor = [&](Wrap wrap) {
        return largestFitting(emOf(font) - 1, [&](int pixels) {
            const QFont smaller = atPixels(font, pixels);
            return fits(text, smaller, box, alignment, wrap, marginOf(smaller));
        });
    };
    const int broken = largestFor(Wrap::AllowedPoints);
    const int whole = largestFor(Wrap::WholeWords);
    const bool keepWhole = whole >= kLeastWholeWordsShare * broken;
    const int pixels = keepWhole ? whole : broken;
    if (pixels == 0)
        return {font, Wrap::AnywhereIfNeeded, 0};  // not even the smallest letters fit: cut at the box
    const QFont smaller = atPixels(font, pixels);
    return {smaller, keepWhole ? Wrap::WholeWords : Wrap::AllowedPoints, marginOf(smaller)};
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, int width, Alignment alignment, Wrap wrap, int margin)
    : font_(font), layout_(laidOutText(text, wrap), font), em_(emOf(font)), drawnBold_(needsDrawnBold(font))
{
    QTextOption option(alignment == Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(wrapMode(wrap));
    layout_.setTextOption(option);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width - 2 * margin);
        const qreal top = em_ * (layout_.lineCount() - 1);
        line.setPosition(QPointF(margin, top + kBaselineEms * em_ - line.ascent()));
    }
    layout_.endLayout();
}

QStringList TextBlock::lines() const
{
    QStringList lines;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        lines << layout_.text().mid(line.textStart(), line.textLength()).remove(kWordJoiner);
    }
    return lines;
}

qreal TextBlock::height() const
{
    return em_ * layout_.lineCount();
}

qreal TextBlock::width() const
{
    qreal widest = 0;
    for (int i = 0; i < layout_.lineCount(); ++i)
        widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
    return widest;
}

qreal TextBlock::top(const QRect& box, Placement placement) const
{
    return placement == Placement::Top ? box.top() : box.top() + (box.height() - height()) / 2;
}

// Bold for a face without one: the text again, a few pixels to the right.
int TextBlock::boldStrokes() const
{
    return drawnBold_ ? std::max(2, int(em_) / 16) : 1;
}

void TextBlock::draw(QPainter& painter, const QRect& box, Placement placement) const
{
    const qreal y = top(box, placement);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (int dx = 0; dx < boldStrokes(); ++dx)
        layout_.draw(&painter, QPointF(box.left() + dx, y));
    painter.restore();
}

QRectF TextBlock::inkRect(const QRect& box, Placement placement) const
{
    // A glyph run's own bounding rect is its line's height: the letters'
    // ink is the glyphs' outlines.
    QRectF ink;
    for (const QGlyphRun& run : layout_.glyphRuns()) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i)
            ink |= font.boundingRect(glyphs[i]).translated(positions[i]);
    }
    if (ink.isEmpty())
        return ink;
    ink.setRight(ink.right() + boldStrokes() - 1);
    return ink.translated(box.left(), top(box, placement));
}

void warmText(const QString& text, const QFont& font)
{
    // Qt loads every glyph of a line it draws, those that fall outside the
    // image too: a small image is enough.
    QImage image(kWarmingImageSize, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    const QRect box(QPoint(0, 0), kWarmingImageSize);
    TextBlock(text, font, kOneLine, Alignment::Left).draw(painter, box, Placement::Top);
}

const TextBlock& CachedTextBlock::get(const QString& text, const QFont& font, QSize box)
{
    if (block_ && text == text_ && font == font_ && box == box_)
        return *block_;
    if (overflow_ == Overflow::Shrink) {
        const Fit fit = fitText(text, font, box, alignment_);
        block_.emplace(text, fit.font, box.width(), alignment_, fit.wrap, fit.margin);
    } else {
        block_.emplace(text, font, box.width(), alignment_);
    }
    text_ = text;
    font_ = font;
    box_ = box;
    return *block_;
}

}  // namespace numorika
