#include "qt/text.h"

#include "qt/fonts.h"

#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextOption>

#include <algorithm>

namespace numorika {
namespace {

// Where the baseline sits below a line's top, in ems: the bottom eighth of
// the em holds what hangs below the line, as in the game's gothic faces.
constexpr qreal kBaselineEms = 0.88;

constexpr QSize kWarmingImageSize(16, 16);
constexpr int kOneLine = 1 << 16;  // pixels: wide enough for any text

// Line breaks inside a text become line breaks of the layout.
QString withLineSeparators(QString text)
{
    text.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    text.replace(QChar('\n'), QChar::LineSeparator);
    text.replace(QChar('\r'), QChar::LineSeparator);
    return text;
}

}  // namespace

TextBlock::TextBlock(const QString& text, const QFont& font, int width, Alignment alignment)
    : layout_(withLineSeparators(text), font),
      em_(QFontInfo(font).pixelSize()),
      drawnBold_(needsDrawnBold(font))
{
    QTextOption option(alignment == Alignment::Centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout_.setTextOption(option);
    layout_.beginLayout();
    for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
        line.setLineWidth(width);
        const qreal top = em_ * (layout_.lineCount() - 1);
        line.setPosition(QPointF(0, top + kBaselineEms * em_ - line.ascent()));
    }
    layout_.endLayout();
}

QStringList TextBlock::lines() const
{
    QStringList lines;
    for (int i = 0; i < layout_.lineCount(); ++i) {
        const QTextLine line = layout_.lineAt(i);
        lines << layout_.text().mid(line.textStart(), line.textLength());
    }
    return lines;
}

qreal TextBlock::height() const
{
    return em_ * layout_.lineCount();
}

void TextBlock::draw(QPainter& painter, const QRect& box, Placement placement) const
{
    const qreal top = placement == Placement::Top ? box.top() : box.top() + (box.height() - height()) / 2;
    // Bold for a face without one: the text again, a few pixels to the right.
    const int strokes = drawnBold_ ? std::max(2, int(em_) / 16) : 1;
    painter.save();
    painter.setClipRect(box, Qt::IntersectClip);
    for (int dx = 0; dx < strokes; ++dx)
        layout_.draw(&painter, QPointF(box.left() + dx, top));
    painter.restore();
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

const TextBlock& CachedTextBlock::get(const QString& text, const QFont& font, int width)
{
    if (!block_ || text != text_ || font != font_ || width != width_) {
        block_.emplace(text, font, width, alignment_);
        text_ = text;
        font_ = font;
        width_ = width;
    }
    return *block_;
}

}  // namespace numorika
