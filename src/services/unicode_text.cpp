#include "services/unicode_text.h"

namespace numorika {
namespace {

constexpr char32_t kFirstKatakana = U'ァ';
constexpr char32_t kLastKatakanaWithHiragana = U'ヶ';
constexpr char32_t kKatakanaToHiragana = U'ァ' - U'ぁ';

}  // namespace

void appendUtf8(std::string& text, char32_t c)
{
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
        const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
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
            text += char16_t(0xD800 + ((c - 0x10000) >> 10));
            text += char16_t(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return text;
}

std::u32string utf32Of(std::u16string_view text)
{
    std::u32string letters;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool pair = text[i] >= 0xD800 && text[i] < 0xDC00 && i + 1 < text.size();
        letters += pair ? 0x10000 + (char32_t(text[i] - 0xD800) << 10) + (text[i + 1] - 0xDC00) : text[i];
        i += pair ? 1 : 0;
    }
    return letters;
}

char32_t asHiragana(char32_t c)
{
    return c >= kFirstKatakana && c <= kLastKatakanaWithHiragana ? c - kKatakanaToHiragana : c;
}

}  // namespace numorika
