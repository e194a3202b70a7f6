#include "words/word_finder.h"

#include "words/mecab_words.h"

#include <algorithm>

namespace numorika {
namespace {

constexpr std::u16string_view kBlanks = u" \t\u3000";
constexpr std::u16string_view kLineBreaks = u"\r\n\u2028\u2029";
// A line may break after these...
constexpr std::u16string_view kClosingMarks = u"、。，．！？」』）〕】〉》］｝〙〗”’)]}";
// ...and before these, but never after them.
constexpr std::u16string_view kOpeningMarks = u"「『（〔【〈《［｛〘〖“‘([{";
// Never the first letter of a line.
constexpr std::u16string_view kNeverFirst = u"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶーゝゞヽヾ々！？!?・：；…";

bool isIn(std::u16string_view set, char16_t c)
{
    return set.find(c) != std::u16string_view::npos;
}

bool isLowSurrogate(char16_t c)
{
    return c >= 0xDC00 && c < 0xE000;
}

// Latin letters and digits, half and full width: a number or an English
// word is never broken, whatever the dictionary makes of it.
bool isLatinOrDigit(char16_t c)
{
    const auto within = [c](char16_t first, char16_t last) { return c >= first && c <= last; };
    return within(u'0', u'9') || within(u'A', u'Z') || within(u'a', u'z') || within(u'０', u'９') ||
           within(u'Ａ', u'Ｚ') || within(u'ａ', u'ｚ');
}

class NoWords final : public WordFinder {
public:
    std::vector<Word> words(std::u16string_view) const override { return {}; }
};

// Between words of a line the dictionary found, where neither leans on the
// other.
void addWordBreaks(std::u16string_view line, const WordFinder& finder, std::vector<std::size_t>& breaks)
{
    const std::vector<Word> words = finder.words(line);
    for (std::size_t k = 1; k < words.size(); ++k)
        if (!words[k].leansOnPrevious && !words[k - 1].leansOnNext)
            breaks.push_back(words[k].begin);
}

// After blanks and closing marks, before opening marks.
void addMarkBreaks(std::u16string_view line, std::vector<std::size_t>& breaks)
{
    for (std::size_t i = 1; i < line.size(); ++i)
        if (isIn(kBlanks, line[i - 1]) || isIn(kClosingMarks, line[i - 1]) || isIn(kOpeningMarks, line[i]))
            breaks.push_back(i);
}

bool mayStartALine(std::u16string_view line, std::size_t i)
{
    return i > 0 && i < line.size() && !isIn(kBlanks, line[i]) && !isIn(kNeverFirst, line[i]) &&
           !isIn(kClosingMarks, line[i]) && !isIn(kOpeningMarks, line[i - 1]) && !isLowSurrogate(line[i]) &&
           !(isLatinOrDigit(line[i - 1]) && isLatinOrDigit(line[i]));
}

std::vector<std::size_t> breaksInLine(std::u16string_view line, const WordFinder& finder)
{
    std::vector<std::size_t> breaks;
    addWordBreaks(line, finder, breaks);
    addMarkBreaks(line, breaks);
    std::erase_if(breaks, [&](std::size_t i) { return !mayStartALine(line, i); });
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    return breaks;
}

}  // namespace

const WordFinder& japaneseWords()
{
    static const std::unique_ptr<WordFinder> finder = []() -> std::unique_ptr<WordFinder> {
        if (auto mecab = MecabWords::open(NUMORIKA_JAPANESE_DICTIONARY))
            return mecab;
        return std::make_unique<NoWords>();
    }();
    return *finder;
}

std::vector<std::size_t> breaksBetweenWords(std::u16string_view text, const WordFinder& words)
{
    std::vector<std::size_t> breaks;
    std::size_t lineStart = 0;
    while (lineStart <= text.size()) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < text.size() && !isIn(kLineBreaks, text[lineEnd]))
            ++lineEnd;
        for (std::size_t i : breaksInLine(text.substr(lineStart, lineEnd - lineStart), words))
            breaks.push_back(lineStart + i);
        lineStart = lineEnd + 1;
    }
    return breaks;
}

}  // namespace numorika
