#include "qt/full_width.h"

namespace numorika {

QString fullWidthNumber(int number)
{
    QString digits = QString::number(number);
    for (QChar& digit : digits)
        digit = QChar(digit.unicode() - u'0' + u'０');
    return digits;
}

}  // namespace numorika
