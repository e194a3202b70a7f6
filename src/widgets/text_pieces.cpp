#include "widgets/text_pieces.h"

#include "words/word_finder.h"

#include <QTextBoundaryFinder>

#include <algorithm>
#include <string_view>
#include <vector>

namespace numorika {
namespace {

using Starts = std::vector<int>;

// Where each piece between a finder's boundaries starts. Walks forward only
// and stops at the end, so it ends whatever the text holds: Qt's own walk
// back to a boundary that starts or ends a word finds none at the start of
// Japanese text, and then asks for the next boundary forever.
Starts boundaryStarts(const QString& text, QTextBoundaryFinder::BoundaryType type)
{
    Starts starts{0};
    QTextBoundaryFinder finder(type, text);
    for (int at = finder.toNextBoundary(); at > 0 && at < text.size(); at = finder.toNextBoundary())
        starts.push_back(at);
    return starts;
}

// Where each word starts: where the dictionary finds one that is not
// punctuation, which stays with the word before it, and after each blank,
// for words the dictionary does not know.
Starts wordStarts(const QString& text, const WordFinder& words)
{
    Starts starts{0};
    const std::u16string_view line(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
    for (const Word& word : words.words(line))
        if (word.begin < line.size() && !text[qsizetype(word.begin)].isPunct())
            starts.push_back(int(word.begin));
    for (int at = 1; at < text.size(); ++at)
        if (text[at - 1].isSpace() && !text[at].isSpace())
            starts.push_back(at);
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    return starts;
}

Starts pieceStarts(const QString& text, QAccessible::TextBoundaryType boundary, const WordFinder& words)
{
    switch (boundary) {
    case QAccessible::CharBoundary:
        return boundaryStarts(text, QTextBoundaryFinder::Grapheme);
    case QAccessible::WordBoundary:
        return wordStarts(text, words);
    case QAccessible::SentenceBoundary:
        return boundaryStarts(text, QTextBoundaryFinder::Sentence);
    case QAccessible::ParagraphBoundary:
    case QAccessible::LineBoundary:
    case QAccessible::NoBoundary:
        break;
    }
    return {0};
}

// Which piece offset is in. At the end of the text it is in the last piece,
// but past the last character.
int pieceIndex(const Starts& starts, int offset, int length, QAccessible::TextBoundaryType boundary)
{
    if (offset == length && boundary == QAccessible::CharBoundary)
        return int(starts.size());
    return int(std::upper_bound(starts.begin(), starts.end(), offset) - starts.begin()) - 1;
}

int step(PieceSide side)
{
    switch (side) {
    case PieceSide::Before:
        return -1;
    case PieceSide::After:
        return 1;
    case PieceSide::At:
        break;
    }
    return 0;
}

}  // namespace

TextPiece pieceOfText(const QString& text, int offset, QAccessible::TextBoundaryType boundary, PieceSide side,
                      const WordFinder& words)
{
    const int length = int(text.size());
    if (length == 0 || offset < 0 || offset > length)
        return {};
    const Starts starts = pieceStarts(text, boundary, words);
    const int index = pieceIndex(starts, offset, length, boundary) + step(side);
    if (index < 0 || index >= int(starts.size()))
        return {};
    const int start = starts[std::size_t(index)];
    const int end = index + 1 < int(starts.size()) ? starts[std::size_t(index) + 1] : length;
    return {start, end, text.mid(start, end - start)};
}

}  // namespace numorika
