// The game's fonts and the Debian fonts that stand in for them.
#pragma once

#include <QFont>

namespace numorika {

// The families the windows ask for, by their Japanese names.
inline constexpr const char* kPGothic = "ＭＳ Ｐゴシック";
inline constexpr const char* kGothic = "ＭＳ ゴシック";
inline constexpr const char* kPop = "ＤＦＰPOP体";

// Maps the game's families, under their Japanese and their ASCII names, to
// installed fonts: the gothics to Noto Sans CJK JP (which has real bold
// faces), the pop face to Reggae One.
void installFontSubstitutes();

QFont gameFont(const char* family, double points, bool bold = false);

// The font a window gives controls that name none.
QFont defaultWindowFont();

// The board window's fonts, kept here so that the title window can load
// them ahead of the board (see warmBoardFonts).
inline constexpr int kCardPoints = 48;
QFont cardFaceFont(qreal points = kCardPoints);
QFont boardButtonFont();
QFont clockFont();
QFont cheerFont();

}  // namespace numorika
