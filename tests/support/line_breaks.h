// Where a text set in lines breaks, for tests of text that must stay
// readable: whole words, and no line that starts or ends where Japanese
// never lets one.
#pragma once

#include "words/word_finder.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace numorika::testing {

// Where the lines break, other than where their text breaks.
inline std::vector<std::size_t> softBreaks(const QStringList& lines)
{
    std::vector<std::size_t> breaks;
    std::size_t at = 0;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        at += lines[i].size();
        if (!lines[i].endsWith(QChar::LineSeparator))
            breaks.push_back(at);
    }
    return breaks;
}

// The soft breaks of lines, the lines of text, that fall inside a word.
inline std::vector<std::size_t> breaksInsideWords(const QString& text, const QStringList& lines)
{
    const std::vector<std::size_t> between = breaksBetweenWords(text.toStdU16String(), japaneseWords());
    std::vector<std::size_t> inside;
    for (std::size_t at : softBreaks(lines))
        if (std::find(between.begin(), between.end(), at) == between.end())
            inside.push_back(at);
    return inside;
}

}  // namespace numorika::testing
