#include "cards/card_readings.h"

#include <optional>

namespace numorika {
namespace {

constexpr std::u32string_view kBaseMarks = U"｜|";
constexpr char32_t kOpen = U'《';
constexpr char32_t kClose = U'》';

std::u32string decoded(std::string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length && i + k < text.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        letters += c;
        i += std::size_t(length);
    }
    return letters;
}

std::string encoded(std::u32string_view letters)
{
    std::string text;
    for (char32_t c : letters) {
        if (c < 0x80) {
            text += char(c);
        } else if (c < 0x800) {
            text += char(0xC0 | c >> 6);
            text += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            text += char(0xE0 | c >> 12);
            text += char(0x80 | (c >> 6 & 0x3F));
            text += char(0x80 | (c & 0x3F));
        } else {
            text += char(0xF0 | c >> 18);
            text += char(0x80 | (c >> 12 & 0x3F));
            text += char(0x80 | (c >> 6 & 0x3F));
            text += char(0x80 | (c & 0x3F));
        }
    }
    return text;
}

// Kanji, and 々 and 〆 that stand for them.
bool isKanji(char32_t c)
{
    return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0x20000 && c <= 0x3FFFF) || c == U'々' || c == U'〆';
}

class ReadingParser {
public:
    explicit ReadingParser(std::u32string_view text) : text_(text) {}

    std::vector<TextWithReading> pieces()
    {
        for (std::size_t i = 0; i < text_.size();)
            i = take(i);
        flushPlain();
        return pieces_;
    }

private:
    // Takes what starts at i; returns where the next piece starts.
    std::size_t take(std::size_t i)
    {
        const char32_t c = text_[i];
        if (kBaseMarks.find(c) != std::u32string_view::npos) {
            if (const std::size_t open = text_.find(kOpen, i + 1); open != std::u32string_view::npos && open > i + 1) {
                if (const auto end = readingAt(open)) {
                    flushPlain();
                    addReading(text_.substr(i + 1, open - i - 1), open, *end);
                    return *end + 1;
                }
            }
        } else if (c == kOpen) {
            if (const auto end = readingAt(i)) {
                std::size_t base = plain_.size();
                while (base > 0 && isKanji(plain_[base - 1]))
                    --base;
                if (base < plain_.size()) {
                    const std::u32string kanji = plain_.substr(base);
                    plain_.resize(base);
                    flushPlain();
                    addReading(kanji, i, *end);
                    return *end + 1;
                }
            }
        }
        plain_ += c;
        return i + 1;
    }

    // The 》 that closes a reading opened at open, with letters between.
    std::optional<std::size_t> readingAt(std::size_t open) const
    {
        const std::size_t close = text_.find(kClose, open + 1);
        if (close == std::u32string_view::npos || close == open + 1)
            return std::nullopt;
        return close;
    }

    void addReading(std::u32string_view base, std::size_t open, std::size_t close)
    {
        pieces_.push_back({encoded(base), encoded(text_.substr(open + 1, close - open - 1))});
    }

    void flushPlain()
    {
        if (!plain_.empty())
            pieces_.push_back({encoded(plain_), {}});
        plain_.clear();
    }

    std::u32string_view text_;
    std::u32string plain_;
    std::vector<TextWithReading> pieces_;
};

template <typename Piece>
std::string joined(std::string_view text, Piece piece)
{
    std::string out;
    for (const TextWithReading& part : readingsOf(text))
        out += piece(part);
    return out;
}

}  // namespace

std::vector<TextWithReading> readingsOf(std::string_view text)
{
    const std::u32string letters = decoded(text);
    return ReadingParser(letters).pieces();
}

std::string withoutReadings(std::string_view text)
{
    return joined(text, [](const TextWithReading& part) { return part.base; });
}

std::string asRead(std::string_view text)
{
    return joined(text, [](const TextWithReading& part) { return part.reading.empty() ? part.base : part.reading; });
}

std::string withReadingsInBrackets(std::string_view text)
{
    return joined(text, [](const TextWithReading& part) {
        return part.reading.empty() ? part.base : part.base + "（" + part.reading + "）";
    });
}

bool hasUnclosedReading(std::string_view text)
{
    const std::u32string letters = decoded(text);
    const std::size_t open = letters.rfind(kOpen);
    return open != std::u32string::npos && letters.find(kClose, open) == std::u32string::npos;
}

}  // namespace numorika
