#include "text_layout/break_points.h"

#include "text_layout/bounded_memo.h"
#include "words/word_finder.h"

#include <QTextBoundaryFinder>

#include <set>

namespace numorika {
namespace {

// Joins the letters on either side: no line breaks there.
constexpr QChar kWordJoiner(0x2060);
// Lets a line break where nothing else would.
constexpr QChar kBreakHere(0x200B);

// Words found for texts already set: a window sets the same texts at many
// sizes while it looks for the one that fits.
constexpr qsizetype kWholeWordsKept = 512;

bool isLineSeparator(QChar c)
{
    return c == QChar::LineSeparator;
}

// Where Japanese would let a line break.
std::set<qsizetype> languageBreaks(const QString& text)
{
    std::set<qsizetype> breaks;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        if (!isLineSeparator(text[at - 1]))
            breaks.insert(at);
    return breaks;
}

// Breaks inside the letters a reading stands over are no breaks: a reading
// stays over its letters, on one line.
void keepReadingsWhole(std::set<qsizetype>& breaks, const ShownText& shown)
{
    for (const ShownText::Reading& reading : shown.readings)
        for (qsizetype at = reading.begin + 1; at < reading.end; ++at)
            breaks.erase(at);
}

// The letters with a word joiner where Japanese would let a line break but
// breaks has none, and a break where breaks has one that it would not.
QString withBreaksAt(const QString& text, const std::set<qsizetype>& breaks)
{
    const std::set<qsizetype> allowed = languageBreaks(text);
    QString joined;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (allowed.contains(i) && !breaks.contains(i))
            joined += kWordJoiner;
        else if (breaks.contains(i) && !allowed.contains(i))
            joined += kBreakHere;
        joined += text[i];
    }
    return joined;
}

// Lines break only between words.
QString joinedIntoWords(const ShownText& shown)
{
    const std::vector<std::size_t> between = breaksBetweenWords(shown.letters.toStdU16String(), japaneseWords());
    std::set<qsizetype> breaks(between.begin(), between.end());
    keepReadingsWhole(breaks, shown);
    return withBreaksAt(shown.letters, breaks);
}

QString withWholeWords(const QString& text, const ShownText& shown)
{
    static BoundedMemo<QString, QString> joined(kWholeWordsKept);
    return joined.get(text, [&] { return joinedIntoWords(shown); });
}

}  // namespace

QString laidOutText(const QString& text, const ShownText& shown, Wrap wrap)
{
    if (wrap == Wrap::WholeWords)
        return withWholeWords(text, shown);
    if (shown.readings.empty())
        return shown.letters;
    std::set<qsizetype> breaks = languageBreaks(shown.letters);
    keepReadingsWhole(breaks, shown);
    return withBreaksAt(shown.letters, breaks);
}

std::vector<qsizetype> placesIn(const QString& laidOut, const QString& letters)
{
    std::vector<qsizetype> places;
    qsizetype at = 0;
    for (const QChar letter : letters) {
        while (at < laidOut.size() && laidOut[at] != letter)
            ++at;
        places.push_back(at++);
    }
    places.push_back(laidOut.size());
    return places;
}

QString withoutBreakMarks(QString line)
{
    return line.remove(kWordJoiner).remove(kBreakHere);
}

}  // namespace numorika
