/*
 * Turns counts into captions: full-width digits for display, ASCII digits for screen readers.
 */
#include "widgets/full_width.h"

namespace numorika {

QString fullWidthNumber(int number)
{
    QString digits = QString::number(number);
    for (QChar& digit : digits)
        digit = QChar(digit.unicode() - u'0' + u'０');
    return digits;
}

QString cardCountCaption(int count)
{
    return QStringLiteral("%1まい").arg(fullWidthNumber(count));
}

QString cardCountName(int count)
{
    return QStringLiteral("%1まい").arg(count);
}

}  // namespace numorika
