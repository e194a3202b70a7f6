// Where a text set in lines may break: as Japanese allows, between the
// words a dictionary finds, and never inside the letters a reading stands
// over. The layout is handed the letters with marks that make its own line
// breaking do as the game wants.
#pragma once

#include "text_layout/shown_text.h"

#include <QString>

#include <vector>

namespace numorika {

// Where lines may break when the text is wider than its box.
enum class Wrap {
    // Where the language allows, and inside a word too wide for a line.
    AnywhereIfNeeded,
    // Only where the language allows: at spaces, and between Japanese
    // letters but never before small kana, 「ー」, a closing bracket or
    // 「、」「。」, never after an opening bracket. A line may end up wider
    // than the box.
    AllowedPoints,
    // As AllowedPoints, but only between words, as the Japanese dictionary
    // finds them: a word stays whole, a line wider than the box if need be.
    WholeWords,
};

// The text a layout sets for shown, the letters of text: with marks that
// join letters where a break is not wanted and part them where one is.
QString laidOutText(const QString& text, const ShownText& shown, Wrap wrap);

// Where each of letters went in laidOut, the text laidOutText made of them;
// and where laidOut ends, after the last.
std::vector<qsizetype> placesIn(const QString& laidOut, const QString& letters);

// A line of laid-out text as its letters read, without the marks.
QString withoutBreakMarks(QString line);

}  // namespace numorika
