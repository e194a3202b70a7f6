#include "widgets/text.h"

#include "cards/card_readings.h"
#include "widgets/fonts.h"
#include "words/word_finder.h"

#include <QFontInfo>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <set>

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

constexpr QSize kWarmingImageSize(16, 16);
constexpr int kOneLine = 1 << 16;  // pixels: wide enough for any text

// Joins the letters on either side: no line breaks there.
constexpr QChar kWordJoiner(0x2060);
// Lets a line break where nothing else would.
constexpr QChar kBreakHere(0x200B);

// Words found for texts already set: a window sets the same texts at many
// sizes while it looks for the one that fits.
constexpr qsizetype kWholeWordsKept = 512;
constexpr qsizetype kFitsKept = 4096;

// More letters than any face holds at the smallest letters: the largest card
// takes about 20 lines of 20 kana, or twice as many Latin letters. A longer
// text is cut at the box's edges without looking for its words.
constexpr qsizetype kMostLettersOnAFace = 1000;

// Line breaks inside a text become line breaks of the layout.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QChar('\n'), QChar::LineSeparator);
    text.replace(QChar('\r'), QChar::LineSeparator);
    return text;
}

bool isLineSeparator(QChar c)
{
    return c == QChar::LineSeparator;
}

// Where Japanese would let a line break.
std::set<qsizetype> languageBreaks(const QString& text)
{
    std::set<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        if (!isLineSeparator(text[at - 1]))
            breaks.insert(at);
    return breaks;
}

// Breaks inside the letters a reading stands over are no breaks: a reading
// stays over its letters, on one line.
void keepReadingsWhole(std::set<qsizetype>& breaks, const ShownText& shown)
{
    for (const ShownText::Reading& reading : shown.readings)
        for (qsizetype at = reading.begin + 1; at < reading.end; ++at)
            breaks.erase(at);
}

// The letters with a word joiner where Japanese would let a line break but
// breaks has none, and a break where breaks has one that it would not.
QString withBreaksAt(const QString& text, const std::set<qsizetype>& breaks)
{
    const std::set<qsizetype> allowed = languageBreaks(text);
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (allowed.contains(i) && !breaks.contains(i))
            joined += kWordJoiner;
        else if (breaks.contains(i) && !allowed.contains(i))
            joined += kBreakHere;
        joined += text[i];
    }
    return joined;
}

// Lines break only between words.
QString joinedIntoWords(const ShownText& shown)
{
    const std::vector<std::size_t> between = breaksBetweenWords(shown.letters.toStdU16String(), japaneseWords());
    std::set<qsizetype> breaks(between.begin(), between.end());
    keepReadingsWhole(breaks, shown);
    return withBreaksAt(shown.letters, breaks);
}

QString withWholeWords(const QString& text, const ShownText& shown)
{
    static QHash<QString, QString> joined;
    if (const auto found = joined.constFind(text); found != joined.cend())
        return *found;
    if (joined.size() >= kWholeWordsKept)
        joined.clear();
    return *joined.insert(text, joinedIntoWords(shown));
}

// The text the layout sets: the letters, with what keeps words or readings
// whole on their lines.
QString laidOutText(const QString& text, const ShownText& shown, Wrap wrap)
{
    if (wrap == Wrap::WholeWords)
        return withWholeWords(text, shown);
    if (shown.readings.empty())
        return shown.letters;
    std::set<qsizetype> breaks = languageBreaks(shown.letters);
    keepReadingsWhole(breaks, shown);
    return withBreaksAt(shown.letters, breaks);
}

// Where each of letters went in laidOut, which has word joiners and breaks
// put between them; and where laidOut ends, after the last.
std::vector<qsizetype> placesIn(const QString& laidOut, const QString& letters)
{
    std::vector<qsizetype> places;
    qsizetype at = 0;
    for (const QChar letter : letters) {
        while (at < laidOut.size() && laidOut[at] != letter)
            ++at;
        places.push_back(at++);
    }
    places.push_back(laidOut.size());
    return places;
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

QFont atPixels(QFont font, int pixels)
{
    font.setPixelSize(pixels);
    return font;
}

// Whether block, laid out with its lines margin inside box, fits there.
// The lines' extent is quick to tell; the ink is looked at only when they fit.
bool fitsWithin(const TextBlock& block, QSize box, int margin)
{
    const qreal lineWidth = box.width() - 2 * margin;
    const qreal height = box.height() - 2 * margin;
    if (block.width() > lineWidth || block.height() - block.em() > height)
        return false;
    const QRectF ink = block.inkRect(QRect(QPoint(0, 0), box), Placement::InkCentred);
    return ink.width() <= lineWidth && ink.height() <= height;
}

// How text is set at font's size: its words whole where that fits the box,
// else broken where Japanese allows, else anywhere.
Wrap wrapOfWholeWords(const QString& text, const QFont& font, QSize box, Alignment alignment, int margin)
{
    if (text.size() > kMostLettersOnAFace)
        return Wrap::AnywhereIfNeeded;
    for (Wrap wrap : {Wrap::WholeWords, Wrap::AllowedPoints})
        if (fitsWithin(TextBlock(text, font, box.width(), alignment, wrap, margin), box, margin))
            return wrap;
    return Wrap::AnywhereIfNeeded;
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

ShownText shownText(const QString& text)
{
    // Most texts have no readings: they need no parsing.
    if (!text.contains(QChar(u'《')))
        return {withLineSeparators(text), {}};
    ShownText shown;
    for (const TextWithReading& piece : readingsOf(text.toStdString())) {
        const QString letters = withLineSeparators(QString::fromStdString(piece.base));
        if (!piece.reading.empty())
            shown.readings.push_back(
                {shown.letters.size(), shown.letters.size() + letters.size(), QString::fromStdString(piece.reading)});
        shown.letters += letters;
    }
    return shown;
}

TextBlock::TextBlock(const QString& text, const QFont& font, int width, Alignment alignment, Wrap wrap, int margin)
    : font_(font), em_(emOf(font)), drawnBold_(needsDrawnBold(font))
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
        lines << layout_.text().mid(line.textStart(), line.textLength()).remove(kWordJoiner).remove(kBreakHere);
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

QString textAsRead(const QString& text)
{
    if (!text.contains(QChar(u'《')))
        return text;
    return QString::fromStdString(asRead(text.toStdString()));
}

bool fitsWhole(const QString& text, const QFont& font, QSize box, int margin)
{
    if (text.size() > kMostLettersOnAFace)
        return false;
    // A board asks again for the same faces each time it opens or grows.
    static QHash<QString, bool> known;
    const QString key = QStringLiteral("%1|%2|%3x%4|%5").arg(text, font.key()).arg(box.width()).arg(box.height()).arg(margin);
    if (const auto found = known.constFind(key); found != known.cend())
        return *found;
    if (known.size() >= kFitsKept)
        known.clear();
    return *known.insert(
        key, fitsWithin(TextBlock(text, font, box.width(), Alignment::Centred, Wrap::WholeWords, margin), box, margin));
}

int largestWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int smallestPixels)
{
    const auto allFitAt = [&](int pixels) {
        const QFont letters = atPixels(font, pixels);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return fitsWhole(text, letters, box, margin); });
    };
    // Most faces fit at the size chosen; a smaller size never needs more room.
    int low = smallestPixels;
    int high = std::max(smallestPixels, emOf(font));
    if (allFitAt(high))
        return high;
    --high;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        if (allFitAt(middle))
            low = middle;
        else
            high = middle - 1;
    }
    return low;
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

const TextBlock& CachedTextBlock::get(const QString& text, const QFont& font, QSize box, int margin)
{
    if (block_ && text == text_ && font == font_ && box == box_ && margin == margin_)
        return *block_;
    if (overflow_ == Overflow::WholeWords)
        block_.emplace(text, font, box.width(), alignment_, wrapOfWholeWords(text, font, box, alignment_, margin),
                       margin);
    else
        block_.emplace(text, font, box.width(), alignment_, wrap_);
    text_ = text;
    font_ = font;
    box_ = box;
    margin_ = margin;
    return *block_;
}

}  // namespace numorika
