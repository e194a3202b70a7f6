#include "text_layout/text_fitting.h"

#include "text_layout/bounded_memo.h"
#include "text_layout/largest_fitting.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <functional>
#include <limits>
#include <utility>

namespace numorika {
namespace {

constexpr QSize kWarmingImageSize(16, 16);

// Fits already found: a board asks again for the same faces each time it
// opens or grows.
constexpr qsizetype kFitsKept = 4096;

// More letters than any face holds at the smallest letters: the largest card
// takes about 20 lines of 20 kana, or twice as many Latin letters. A longer
// text is cut at the box's edges without looking for its words.
constexpr qsizetype kMostLettersOnAFace = 1000;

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

}  // namespace

bool fitsWhole(const QString& text, const QFont& font, QSize box, int margin)
{
    if (text.size() > kMostLettersOnAFace)
        return false;
    static BoundedMemo<QString, bool> known(kFitsKept);
    const QString key = QStringLiteral("%1|%2|%3x%4|%5").arg(text, font.key()).arg(box.width()).arg(box.height()).arg(margin);
    return known.get(key, [&] {
        return fitsWithin(TextBlock(text, font, box.width(), Alignment::Centred, Wrap::WholeWords, margin), box, margin);
    });
}

namespace {

std::function<bool(int)> allFitAt(const QStringList& texts, const QFont& font, QSize box, int margin)
{
    return [&texts, font, box, margin](int pixels) {
        const QFont letters = atPixels(font, pixels);
        return std::all_of(texts.begin(), texts.end(),
                           [&](const QString& text) { return fitsWhole(text, letters, box, margin); });
    };
}

// How many times larger text could be set before its lines, broken as they
// are in font, outgrow box. Larger letters break into as many lines or more,
// so this guesses the room, it does not bound it.
qreal roomToGrow(const QString& text, const QFont& font, QSize box, int margin)
{
    // Never whole at any size (fitsWhole): no room, and no laying out.
    if (text.size() > kMostLettersOnAFace)
        return 0;
    const TextBlock block(text, font, box.width(), Alignment::Centred, Wrap::WholeWords, margin);
    const QRectF ink = block.inkRect(QRect(QPoint(0, 0), box), Placement::InkCentred);
    const qreal lineWidth = box.width() - 2 * margin;
    const qreal height = box.height() - 2 * margin;
    qreal room = std::numeric_limits<qreal>::max();
    for (const auto& [used, available] : {std::pair{block.width(), lineWidth}, std::pair{ink.width(), lineWidth},
                                          std::pair{ink.height(), height},
                                          std::pair{block.height() - block.em(), height}})
        if (used > 0)
            room = std::min(room, available / used);
    return room;
}

}  // namespace

int largestWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int smallestPixels)
{
    // Most faces fit at the size chosen; a smaller size never needs more room.
    const int chosen = std::max(smallestPixels, emOf(font));
    return largestFitting(smallestPixels, chosen, chosen, allFitAt(texts, font, box, margin));
}

int largerWholeWordsPixels(const QStringList& texts, const QFont& font, QSize box, int margin, int fittingPixels)
{
    const QFont fitting = atPixels(font, fittingPixels);
    qreal room = std::numeric_limits<qreal>::max();
    for (const QString& text : texts)
        room = std::min(room, roomToGrow(text, fitting, box, margin));
    const int largest = std::max(fittingPixels, emOf(font));
    const int guess = room >= qreal(largest) / fittingPixels ? largest : int(fittingPixels * room);
    return largestFitting(fittingPixels, largest, guess, allFitAt(texts, font, box, margin));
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
