// Letters that stand out on whatever colour a card is given.
#pragma once

#include <QColor>

namespace numorika {

// How far apart two colours stand, from 1 to 21: WCAG 2's contrast ratio,
// from the colours' relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

// Black or white, whichever has the higher contrast ratio with back. One of
// the two stands at least sqrt(21), about 4.58 : 1, from any colour: past
// the 4.5 : 1 WCAG asks of text.
QColor letterColorOn(const QColor& back);

}  // namespace numorika
