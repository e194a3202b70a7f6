/*
 * Splits a card's text into pieces of plain letters and of bases with readings, and writes such
 * pieces back as text. ReadingParser walks the decoded letters once and gathers plain letters in a
 * buffer. At a bar or 《 it tries to take a reading; when that fails, the mark is kept as a plain
 * letter and the walk goes on. The UTF-8 functions decode, parse with ReadingParser and encode
 * each piece again. withoutReadings and asRead join those pieces in two ways, and
 * writtenWithReadings adds a bar only where the parser would otherwise take a different base.
 */
#include "cards/card_readings.h"

#include "services/unicode_text.h"

#include <algorithm>
#include <optional>

namespace numorika {
namespace {

constexpr std::u32string_view kBaseMarks = U"｜|";
constexpr char32_t kOpen = U'《';
constexpr char32_t kClose = U'》';
constexpr std::u32string_view kLineBreaks = U"\r\n\u2028\u2029";

bool isIn(std::u32string_view set, char32_t c)
{
    return set.find(c) != std::u32string_view::npos;
}

// The 》 that closes the 《 at open: the first one after it, before another
// 《 and before the line ends.
std::optional<std::size_t> closeOf(std::u32string_view text, std::size_t open)
{
    for (std::size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == kClose)
            return i;
        // Stopping at another 《 means that in 《a《b》 the first 《 stays plain, and only the second
        // can open a reading.
        if (text[i] == kOpen || isIn(kLineBreaks, text[i]))
            return std::nullopt;
    }
    return std::nullopt;
}

class ReadingParser {
public:
    explicit ReadingParser(std::u32string_view text) : text_(text) {}

    std::vector<LettersWithReading> pieces()
    {
        // Each take consumes at least one letter, so the loop ends. The final flush emits the
        // plain letters after the last reading.
        for (std::size_t i = 0; i < text_.size();)
            i = take(i);
        flushPlain();
        return pieces_;
    }

private:
    // Takes what starts at i; returns where the next piece starts.
    std::size_t take(std::size_t i)
    {
        // A mark that opens nothing falls through to the plain append below, so it shows as
        // written.
        if (isIn(kBaseMarks, text_[i])) {
            if (const auto next = takeMarkedBase(i))
                return *next;
        } else if (text_[i] == kOpen) {
            if (const auto next = takeKanjiBase(i))
                return *next;
        }
        plain_ += text_[i];
        return i + 1;
    }

    // ｜base《reading》, the base within one line and after the last bar.
    std::optional<std::size_t> takeMarkedBase(std::size_t mark)
    {
        std::size_t open = mark + 1;
        while (open < text_.size() && text_[open] != kOpen && !isIn(kLineBreaks, text_[open]) &&
               !isIn(kBaseMarks, text_[open]))
            ++open;
        // Fails on an empty base, at the end of the text, or where the scan stopped at a line
        // break or a bar. For example, in ｜a｜b《c》 the first bar fails and stays plain, and the
        // second bar takes base b.
        if (open == mark + 1 || open == text_.size() || text_[open] != kOpen)
            return std::nullopt;
        const auto close = readingAt(open);
        if (!close)
            return std::nullopt;
        // Plain letters before the bar go out as their own piece first, keeping pieces in text
        // order. The bar itself is dropped.
        flushPlain();
        addReading(text_.substr(mark + 1, open - mark - 1), open, *close);
        return *close + 1;
    }

    // 漢字《reading》: the kanji just before 《 take the reading.
    std::optional<std::size_t> takeKanjiBase(std::size_t open)
    {
        const auto close = readingAt(open);
        if (!close)
            return std::nullopt;
        std::size_t base = plain_.size();
        // Example: with plain_ holding 今日は晴天, the walk back stops at は, so 晴天 takes the reading
        // and 今日は is flushed before it.
        while (base > 0 && isKanji(plain_[base - 1]))
            --base;
        if (base == plain_.size())
            return std::nullopt;
        const std::u32string kanji = plain_.substr(base);
        plain_.resize(base);
        flushPlain();
        addReading(kanji, open, *close);
        return *close + 1;
    }

    // The 》 of a reading opened at open, with letters between.
    std::optional<std::size_t> readingAt(std::size_t open) const
    {
        const auto close = closeOf(text_, open);
        // An empty 《》 opens no reading, though hasUnclosedReading counts it as closed.
        if (!close || *close == open + 1)
            return std::nullopt;
        return close;
    }

    void addReading(std::u32string_view base, std::size_t open, std::size_t close)
    {
        pieces_.push_back({std::u32string(base), std::u32string(text_.substr(open + 1, close - open - 1))});
    }

    void flushPlain()
    {
        // Skipping an empty buffer keeps empty pieces out and stops two plain pieces from
        // following each other.
        if (!plain_.empty())
            pieces_.push_back({plain_, {}});
        plain_.clear();
    }

    std::u32string_view text_;
    std::u32string plain_;
    std::vector<LettersWithReading> pieces_;
};

template <typename Piece>
std::string joined(std::string_view text, Piece piece)
{
    std::string out;
    for (const TextWithReading& part : readingsOf(text))
        out += piece(part);
    return out;
}

bool allKanji(std::u32string_view letters)
{
    return !letters.empty() && std::ranges::all_of(letters, isKanji);
}

}  // namespace

bool isKanji(char32_t c)
{
    // The CJK Unified Ideographs block, its Extension A, the compatibility ideographs, and Unicode
    // planes 2 and 3.
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' || c == U'〆';
}

std::vector<LettersWithReading> readingsOf(std::u32string_view letters)
{
    return ReadingParser(letters).pieces();
}

std::vector<TextWithReading> readingsOf(std::string_view text)
{
    std::vector<TextWithReading> pieces;
    for (const LettersWithReading& piece : readingsOf(decodedUtf8(text)))
        pieces.push_back({encodedUtf8(piece.base), encodedUtf8(piece.reading)});
    return pieces;
}

bool hasReadings(std::string_view text)
{
    // Most cards have no 《 at all: they need no parsing.
    if (text.find("《") == std::string_view::npos)
        return false;
    return std::ranges::any_of(readingsOf(text), [](const TextWithReading& part) { return !part.reading.empty(); });
}

std::string withoutReadings(std::string_view text)
{
    return joined(text, [](const TextWithReading& part) { return part.base; });
}

std::string asRead(std::string_view text)
{
    return joined(text, [](const TextWithReading& part) { return part.reading.empty() ? part.base : part.reading; });
}

std::string writtenWithReadings(const std::vector<TextWithReading>& pieces)
{
    std::string text;
    // Kanji just before a reading would be taken into its base, and so
    // would all since a bar written as a letter on its line.
    bool endsInKanji = false;
    bool barBefore = false;
    for (const TextWithReading& piece : pieces) {
        const std::u32string base = decodedUtf8(piece.base);
        if (piece.reading.empty()) {
            text += piece.base;
            // Only the last plain piece counts. A reading piece resets this, since the text then
            // ends in 》.
            endsInKanji = !base.empty() && isKanji(base.back());
            for (char32_t c : base)
                barBefore = isIn(kBaseMarks, c) || (barBefore && !isIn(kLineBreaks, c));
        } else {
            // Pieces 今日は and 晴天 with reading せいてん are written bare, since は is no kanji. After 今日
            // the result becomes 今日｜晴天《せいてん》.
            const bool bare = allKanji(base) && !endsInKanji && !barBefore;
            text += (bare ? "" : "｜") + piece.base + "《" + piece.reading + "》";
            endsInKanji = barBefore = false;
        }
    }
    return text;
}

bool hasUnclosedReading(std::string_view text)
{
    const std::u32string letters = decodedUtf8(text);
    // Every 《 is tested, even one left plain for another reason. Only a missing 》 on its line, or
    // another 《 before it, counts.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (letters[i] == kOpen && !closeOf(letters, i))
            return true;
    return false;
}

}  // namespace numorika
