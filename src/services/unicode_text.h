// Text in the forms the game's parts hand each other: UTF-8 in card sets,
// UTF-16 for the word finder, UTF-32 where letters are counted one by one.
#pragma once

#include <string>
#include <string_view>

namespace numorika {

// Appends one character to UTF-8 text.
void appendUtf8(std::string& text, char32_t c);

// The characters of UTF-8 text; a byte that begins no character stands for
// itself.
std::u32string decodedUtf8(std::string_view text);
std::string encodedUtf8(std::u32string_view letters);

std::u16string utf16Of(std::u32string_view letters);
std::u32string utf32Of(std::u16string_view text);

// The character of UTF-16 text that starts at text[at], and at the end of
// it: a high surrogate and the low one after it are one character beyond
// the first 65,536; half a pair alone is no character (U+FFFD).
char32_t decodeUtf16At(std::u16string_view text, std::size_t& at);

// The hiragana of a katakana letter that has one; any other letter as it is.
char32_t asHiragana(char32_t c);

}  // namespace numorika
