/*
 * Converts text between UTF-8, UTF-16 and UTF-32 by bit arithmetic alone, one character at a time
 * and with no shared state, and maps katakana to hiragana by a fixed offset.
 */
#include "services/unicode_text.h"

namespace numorika {
namespace {

constexpr char32_t kFirstKatakana = U'ァ';
constexpr char32_t kLastKatakanaWithHiragana = U'ヶ';
// The same offset holds for every katakana in range: カ (U+30AB) less this gives か (U+304B).
constexpr char32_t kKatakanaToHiragana = U'ァ' - U'ぁ';

}  // namespace

void appendUtf8(std::string& text, char32_t c)
{
    // The lead byte's high bits give the length, and each following byte carries six bits under
    // the marker 10; é (U+00E9), for example, becomes C3 A9.
    if (c < 0x80) {
        text += char(c);
    } else if (c < 0x800) {
        text += char(0xC0 | (c >> 6));
        text += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += char(0xE0 | (c >> 12));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    } else {
        text += char(0xF0 | (c >> 18));
        text += char(0x80 | ((c >> 12) & 0x3F));
        text += char(0x80 | ((c >> 6) & 0x3F));
        text += char(0x80 | (c & 0x3F));
    }
}

std::u32string decodedUtf8(std::string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // Bytes 80–BF, which begin no character, take length 1 and stand for themselves.
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // Masks off the length marker: for a two-byte lead, 0x7F >> 2 keeps its five low bits.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
            c = c << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        letters += c;
        i += length;
    }
    return letters;
}

std::string encodedUtf8(std::u32string_view letters)
{
    std::string text;
    for (char32_t c : letters)
        appendUtf8(text, c);
    return text;
}

std::u16string utf16Of(std::u32string_view letters)
{
    std::u16string text;
    for (char32_t c : letters) {
        if (c < 0x10000) {
            text += char16_t(c);
        } else {
            // Characters beyond U+FFFF become a surrogate pair: U+1F600 gives D83D DE00.
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return text;
}

char32_t decodeUtf16At(std::u16string_view text, std::size_t& at)
{
    const auto isHigh = [](char32_t unit) { return unit >= 0xD800 && unit < 0xDC00; };
    const auto isLow = [](char32_t unit) { return unit >= 0xDC00 && unit < 0xE000; };
    const char32_t unit = text[at];
    if (isHigh(unit) && at + 1 < text.size() && isLow(text[at + 1])) {
        // at is left on the low half, so the caller's ++at moves past the whole pair.
        ++at;
        return 0x10000 + ((unit - 0xD800) << 10) + (text[at] - 0xDC00);
    }
    return isHigh(unit) || isLow(unit) ? U'\uFFFD' : unit;
}

std::u32string utf32Of(std::u16string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size(); ++i)
        letters += decodeUtf16At(text, i);
    return letters;
}

char32_t asHiragana(char32_t c)
{
    return c >= kFirstKatakana && c <= kLastKatakanaWithHiragana ? c - kKatakanaToHiragana : c;
}

}  // namespace numorika
