// Numbers as the windows show them to children: in full-width digits.
#pragma once

#include <QString>

namespace numorika {

// "８", "１０" ...: number, not negative, in full-width digits.
QString fullWidthNumber(int number);

// A card count as the windows name it: "８まい", "１０まい" ...
QString cardCountCaption(int count);
// A card count as a screen reader's Japanese voice reads it: "8まい". It
// passes full-width digits over in silence.
QString cardCountName(int count);

}  // namespace numorika
