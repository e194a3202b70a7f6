// Numbers as the windows show them to children: in full-width digits.
#pragma once

#include <QString>

namespace numorika {

// "８", "１０" ...: number, not negative, in full-width digits.
QString fullWidthNumber(int number);

}  // namespace numorika
