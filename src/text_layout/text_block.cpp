#include "text_layout/text_block.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <map>

namespace numorika {
namespace {

// Where the baseline sits below a line's top, in ems: the bottom eighth of
// the em holds what hangs below the line, as in the game's gothic faces.
constexpr qreal kBaselineEms = 0.88;
// Readings over kanji are set at half the letters' size, as in children's
// books, in a band of their own above each line.
constexpr qreal kReadingEms = 0.5;
// Between two readings that would touch, in their own ems.
constexpr qreal kReadingGapEms = 0.1;

// The largest pixel size at which Qt thickens the glyphs of a face without
// bold itself; larger glyphs it draws as outlines, left thin.
constexpr int kLargestThickenedPixels = 63;

bool lookUpBoldFace(const QString& family)
{
    const QStringList styles = QFontDatabase::styles(family);
    for (const QString& style : styles)
        if (QFontDatabase::weight(family, style) >= QFont::Bold)
            return true;
    return false;
}

// Asked for every caption set, so the font database is asked once a family.
// The windows live on one thread, and fonts are not installed while the game
// runs.
bool hasBoldFace(const QString& family)
{
    static std::map<QString, bool> known;
    const auto [place, isNew] = known.try_emplace(family, false);
    if (isNew)
        place->second = lookUpBoldFace(family);
    return place->second;
}

// Whether text in font needs bold drawn by hand: the family has no bold face
// and the size is past the point where Qt thickens glyphs itself.
bool needsDrawnBold(const QFont& font)
{
    const QFontInfo info(font);
    return font.bold() && info.pixelSize() > kLargestThickenedPixels && !hasBoldFace(info.family());
}

QTextOption::WrapMode wrapMode(Wrap wrap)
{
    return wrap == Wrap::AnywhereIfNeeded ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap;
}

// Where a layout's letters leave ink, drawn at the origin. A glyph run's own
// bounding rect is its line's height, and a glyph's bounding box is the
// font's rounded guess: the letters' ink is the glyphs' outlines.
QRectF inkOf(const QTextLayout& layout, int from = -1, int length = -1)
{
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns(from, length)) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        QHash<quint32, QRectF> outlines;  // a letter comes again and again in a long text
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            auto outline = outlines.find(glyphs[i]);
            if (outline == outlines.end())
                outline = outlines.insert(glyphs[i], font.pathForGlyph(glyphs[i]).boundingRect());
            ink |= outline->translated(positions[i]);
        }
    }
    return ink;
}

// Kana on one line, its baseline at baseline and its ink centred at centre.
std::unique_ptr<QTextLayout> kanaLine(const QString& kana, const QFont& font, qreal baseline, qreal centre)
{
    auto layout = std::make_unique<QTextLayout>(kana, font);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    line.setLineWidth(kOneLine);
    line.setPosition(QPointF(0, baseline - line.ascent()));
    layout->endLayout();
    const QRectF ink = inkOf(*layout);
    line.setPosition(QPointF(centre - (ink.isEmpty() ? line.naturalTextWidth() / 2 : ink.center().x()), line.y()));
    return layout;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, int width, Alignment alignment, Wrap wrap, int margin)
    : font_(font), em_(QFontInfo(font).pixelSize()), drawnBold_(needsDrawnBold(font))
{
    const ShownText shown = shownText(text);
    layout_.setText(laidOutText(text, shown, wrap));
    layout_.setFont(font);
    if (!shown.readings.empty())
        readingBand_ = std::ceil(kReadingEms * em_);
    QTextOption option(alignment == Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(wrapMode(wrap));
    layout_.setTextOption(option);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width - 2 * margin);
        const qreal top = lineTop(layout_.lineCount() - 1);
        line.setPosition(QPointF(margin, top + kBaselineEms * em_ - line.ascent()));
    }
    layout_.endLayout();
    if (!shown.readings.empty())
        setReadings(shown);
}

qreal TextBlock::lineTop(int line) const
{
    return (em_ + readingBand_) * line + readingBand_;
}

// Each reading on one line in the band above its letters' line, its ink
// centred over theirs, as the whole text's ink is centred on a card.
void TextBlock::setReadings(const ShownText& shown)
{
    const std::vector<qsizetype> places = placesIn(layout_.text(), shown.letters);
    QFont small = font_;
    small.setPixelSize(std::max(1, int(readingBand_)));
    for (const ShownText::Reading& reading : shown.readings) {
        const qsizetype first = places[reading.begin];
        const QTextLine line = layout_.lineForTextPosition(int(first));
        if (!line.isValid())
            continue;
        // Letters too wide for any line break after all: their reading stays
        // over the part on the first line.
        const int lineEnd = line.textStart() + line.textLength();
        const qsizetype last = std::min<qsizetype>(places[reading.end - 1] + 1, lineEnd);
        const qreal left = line.cursorToX(int(first));
        const qreal right = line.cursorToX(int(last));
        const QRectF baseInk = inkOf(layout_, int(first), int(last - first));
        const qreal bandTop = lineTop(line.lineNumber()) - readingBand_;
        readings_.push_back({kanaLine(reading.kana, small, bandTop + kBaselineEms * readingBand_,
                                      baseInk.isEmpty() ? (left + right) / 2 : baseInk.center().x()),
                             QRectF(left, lineTop(line.lineNumber()), right - left, em_), baseInk});
    }
    keepReadingsApart();
}

// A reading wider than its letters reaches over its neighbours': the next
// reading on the line moves along, so that no two run into each other.
void TextBlock::keepReadingsApart()
{
    const qreal gap = std::max<qreal>(1, kReadingGapEms * readingBand_);
    for (std::size_t i = 1; i < readings_.size(); ++i) {
        const ReadingLine& before = readings_[i - 1];
        const ReadingLine& reading = readings_[i];
        if (before.base.top() != reading.base.top())
            continue;
        const qreal overlap = inkOf(*before.kana).right() + gap - inkOf(*reading.kana).left();
        if (overlap <= 0)
            continue;
        QTextLine line = reading.kana->lineAt(0);
        line.setPosition(line.position() + QPointF(overlap, 0));
    }
}

QStringList TextBlock::lines() const
{
    QStringList lines;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        lines << withoutBreakMarks(layout_.text().mid(line.textStart(), line.textLength()));
    }
    return lines;
}

qreal TextBlock::height() const
{
    return (em_ + readingBand_) * layout_.lineCount();
}

qreal TextBlock::width() const
{
    qreal widest = 0;
    for (int i = 0; i < layout_.lineCount(); ++i)
        widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
    return widest;
}

// Bold for a face without one: the text again, a few pixels to the right.
int TextBlock::boldStrokes() const
{
    return drawnBold_ ? std::max(2, int(em_) / 16) : 1;
}

const QRectF& TextBlock::ink() const
{
    if (!ink_)
        ink_ = layoutInk();
    return *ink_;
}

QRectF TextBlock::layoutInk() const
{
    QRectF ink = inkOf(layout_);
    for (const ReadingLine& reading : readings_)
        ink |= inkOf(*reading.kana);
    if (!ink.isEmpty())
        ink.setRight(ink.right() + boldStrokes() - 1);
    return ink;
}

// Where the layout's origin goes in box. Ink centred lands on whole pixels,
// so that the letters stay as sharp as the others.
QPointF TextBlock::origin(const QRect& box, Placement placement) const
{
    switch (placement) {
    case Placement::Top:
        return QPointF(box.left(), box.top());
    case Placement::Middle:
        return QPointF(box.left(), box.top() + (box.height() - height()) / 2);
    case Placement::InkCentred:
        break;
    }
    // Lines taller than the box are cut whatever their ink: they stand
    // around its middle, and so much ink is not worth measuring.
    if (height() > box.height())
        return QPointF(box.left(), box.top() + (box.height() - height()) / 2);
    const QRectF& ink = this->ink();
    if (ink.isEmpty())
        return QPointF(box.left(), box.top() + (box.height() - height()) / 2);
    return QPointF(std::round(box.left() + (box.width() - ink.width()) / 2 - ink.left()),
                   std::round(box.top() + (box.height() - ink.height()) / 2 - ink.top()));
}

void TextBlock::draw(QPainter& painter, const QRect& box, Placement placement) const
{
    const QPointF at = origin(box, placement);
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (int dx = 0; dx < boldStrokes(); ++dx) {
        layout_.draw(&painter, at + QPointF(dx, 0));
        for (const ReadingLine& reading : readings_)
            reading.kana->draw(&painter, at + QPointF(dx, 0));
    }
    painter.restore();
}

std::vector<TextBlock::ReadingPlace> TextBlock::readingPlaces(const QRect& box, Placement placement) const
{
    const QPointF at = origin(box, placement);
    std::vector<ReadingPlace> places;
    for (const ReadingLine& reading : readings_) {
        const QTextLine kana = reading.kana->lineAt(0);
        const QRectF kanaBox(kana.position() + QPointF(0, kana.ascent() - kBaselineEms * readingBand_),
                             QSizeF(kana.naturalTextWidth(), readingBand_));
        places.push_back({reading.base.translated(at), reading.baseInk.translated(at), kanaBox.translated(at),
                          inkOf(*reading.kana).translated(at)});
    }
    return places;
}

QRectF TextBlock::inkRect(const QRect& box, Placement placement) const
{
    const QRectF& ink = this->ink();
    return ink.isEmpty() ? ink : ink.translated(origin(box, placement));
}

}  // namespace numorika
