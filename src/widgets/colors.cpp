/*
 * Computes WCAG 2 contrast ratios from relative luminance, and picks black or white letters by
 * that ratio for a given background.
 */
#include "widgets/colors.h"

#include <algorithm>
#include <cmath>

namespace numorika {
namespace {

// WCAG 2's relative luminance: the channels made linear, weighted by how
// bright each looks.
double relativeLuminance(const QColor& color)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) + 0.0722 * linear(color.blueF());
}

}  // namespace

double contrastRatio(const QColor& a, const QColor& b)
{
    const double first = relativeLuminance(a);
    const double second = relativeLuminance(b);
    // The lighter luminance is the numerator, so the ratio is never below 1: white against black
    // gives (1 + 0.05) / (0 + 0.05) = 21.
    return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

QColor letterColorOn(const QColor& back)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // When both ratios are equal, black is chosen.
    return contrastRatio(back, black) >= contrastRatio(back, white) ? black : white;
}

}  // namespace numorika
