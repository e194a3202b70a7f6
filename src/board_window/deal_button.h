// The board's deal button as the card-set editor needs to know it too: its
// caption, its size at the board's designed size, and whether a set's title
// fits it there.
#pragma once

#include <QSize>
#include <QString>

#include <string>

namespace numorika {

// At the board's designed size; the board grows it with the window.
constexpr QSize kDealButtonSize(265, 41);

// "< どうぶつ > スタート".
QString dealCaption(const std::string& title);

// Whether the caption of a set's title fits the deal button at its designed
// size, in the board's font, as a button sets it. Measured without building
// a button: the editor asks at every key typed.
bool titleFitsDealButton(const std::string& title);

}  // namespace numorika
