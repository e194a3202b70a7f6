#include "speech/spoken_words.h"

namespace numorika {
namespace {

constexpr std::string_view kOpen = "《";
constexpr std::string_view kClose = "》";
constexpr std::string_view kBars[] = {"｜", "|"};

bool isContinuationByte(char byte)
{
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The character that ends at end in text, from its UTF-8 bytes.
char32_t characterBefore(std::string_view text, std::size_t end, std::size_t& start)
{
    start = end - 1;
    while (start > 0 && isContinuationByte(text[start]))
        --start;
    const auto lead = static_cast<unsigned char>(text[start]);
    const std::size_t length = end - start;
    char32_t c = length == 1 ? lead : lead & (0xFF >> (length + 1));
    for (std::size_t i = start + 1; i < end; ++i)
        c = c << 6 | (static_cast<unsigned char>(text[i]) & 0x3F);
    return c;
}

// Kanji as a reading's base counts them: the ideographs, and 々 〆 〇 ヶ.
bool isKanji(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x2FFFF) || c == U'々' || c == U'〆' || c == U'〇' || c == U'ヶ';
}

// Where the base of a reading that opens at open starts in text[from, open):
// just after a bar, else at the run of kanji before open; open itself when
// there is no base.
std::size_t baseStart(std::string_view text, std::size_t from, std::size_t open, std::size_t& baseMarkLength)
{
    baseMarkLength = 0;
    std::size_t bar = std::string_view::npos;
    for (std::string_view mark : kBars) {
        const std::size_t at = text.substr(0, open).rfind(mark);
        if (at != std::string_view::npos && at >= from && (bar == std::string_view::npos || at > bar)) {
            bar = at;
            baseMarkLength = mark.size();
        }
    }
    if (bar != std::string_view::npos)
        return bar;
    std::size_t start = open;
    std::size_t before;
    while (start > from && isKanji(characterBefore(text, start, before)))
        start = before;
    return start;
}

void appendWithBlanks(std::string& words, std::string_view text)
{
    for (char byte : text)
        words += static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F ? ' ' : byte;
}

}  // namespace

std::string spokenWords(std::string_view cardText)
{
    std::string words;
    std::size_t from = 0;
    for (;;) {
        const std::size_t open = cardText.find(kOpen, from);
        const std::size_t close = open == std::string_view::npos ? open : cardText.find(kClose, open);
        if (close == std::string_view::npos)
            break;
        const std::size_t readingStart = open + kOpen.size();
        const std::size_t next = close + kClose.size();
        std::size_t markLength;
        const std::size_t base = baseStart(cardText, from, open, markLength);
        const bool hasBase = base + markLength < open;
        if (close == readingStart || !hasBase) {
            appendWithBlanks(words, cardText.substr(from, next - from));
        } else {
            appendWithBlanks(words, cardText.substr(from, base - from));
            appendWithBlanks(words, cardText.substr(readingStart, close - readingStart));
        }
        from = next;
    }
    appendWithBlanks(words, cardText.substr(from));
    return words;
}

}  // namespace numorika
