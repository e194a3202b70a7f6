/*
 * Turns numbers into the full-width digits children see, and into card-count captions translated
 * in the CardCounts context.
 */
#include "qt/full_width.h"

#include <QCoreApplication>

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
    return QCoreApplication::translate("CardCounts", "%1まい").arg(fullWidthNumber(count));
}

QString cardCountName(int count)
{
    // The same translated text as cardCountCaption, but with ASCII digits: 3 gives "3まい" rather
    // than "３まい".
    return QCoreApplication::translate("CardCounts", "%1まい").arg(count);
}

}  // namespace numorika
