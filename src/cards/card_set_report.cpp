#include "cards/card_set_report.h"

#include <algorithm>

namespace numorika {
namespace {

bool isBlankOrLineBreak(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string trimmed(std::string text)
{
    const std::string fullWidthBlank = "　";
    for (bool changed = true; changed;) {
        changed = false;
        if (!text.empty() && isBlankOrLineBreak(text.front())) {
            text.erase(0, 1);
            changed = true;
        }
        if (!text.empty() && isBlankOrLineBreak(text.back())) {
            text.pop_back();
            changed = true;
        }
        if (text.starts_with(fullWidthBlank)) {
            text.erase(0, fullWidthBlank.size());
            changed = true;
        }
        if (text.ends_with(fullWidthBlank)) {
            text.erase(text.size() - fullWidthBlank.size());
            changed = true;
        }
    }
    return text;
}

std::string position(int index)
{
    return std::to_string(index + 1) + "ばんめ";
}

// The full-width blank as well, which is one character here.
bool isBlankOrLineBreak(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'　';
}

// Whether anything but blanks and line breaks follows the title's delimiter.
bool hasTextAfterTitle(const CardSetFile& cards, ByteSource& source)
{
    source.rewind();
    TextFileReader reader(source);
    int delimitersLeft = cards.titleIndex + 1;
    char32_t c;
    while (reader.read(c) == TextFileReader::Status::Character) {
        if (delimitersLeft > 0)
            delimitersLeft -= isDelimiter(c) ? 1 : 0;
        else if (!isBlankOrLineBreak(c))
            return true;
    }
    return false;
}

bool hasNonAscii(const std::string& text)
{
    return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) >= 0x80; });
}

// Whether a set read as code page 932 also reads as a set of UTF-8 text
// beyond ASCII: the reader chose the game's own code page for a text whose
// first character beyond ASCII takes two bytes in UTF-8, and only a
// byte-order mark makes it UTF-8.
bool alsoReadsAsUtf8(const CardSetFile& cards, ByteSource& source)
{
    if (cards.encoding != TextEncoding::Cp932)
        return false;
    source.rewind();
    TextFileReader reader(source, TextEncoding::Utf8);
    const CardSetReading utf8 = readCardSet(reader);
    return utf8.cards && std::any_of(utf8.cards->items.begin(),
                                     utf8.cards->items.begin() + utf8.cards->itemsRead, hasNonAscii);
}

void warnAboutItem(const CardSetFile& cards, int i, std::vector<std::string>& warnings)
{
    const std::string& item = cards.items[i];
    if (i > 0 && (item.starts_with('\r') || item.starts_with('\n')))
        warnings.push_back(position(i) + "の「" + withInvisiblesShown(item) +
                           "」は、かいぎょうから はじまります。「、」のあとの かいぎょうも カードの もじに なります。");
    const bool recognised = i == cards.titleIndex - 1;
    if (recognised)
        return;
    if (isEndMarker(item) && i % 2 == 1)
        warnings.push_back(position(i) + "の「end」は ペアの 2まいめに あるので、おわりの しるしに なりません。");
    else if (!isEndMarker(item) && isEndMarker(trimmed(item)))
        warnings.push_back(position(i) + "の「" + withInvisiblesShown(item) +
                           "」は、くうはくや かいぎょうが ついているので、おわりの しるしに なりません。");
}

}  // namespace

std::string withInvisiblesShown(const std::string& text)
{
    std::string shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
        switch (text[i]) {
        case '\r': shown += "␍"; break;
        case '\n': shown += "␊"; break;
        case '\t': shown += "⇥"; break;
        case ' ': shown += "␣"; break;
        default:
            if (text.compare(i, 3, "　") == 0) {
                shown += "□";
                i += 2;
            } else {
                shown += text[i];
            }
        }
    }
    return shown;
}

std::vector<std::string> cardSetWarnings(const CardSetFile& cards, ByteSource& source)
{
    std::vector<std::string> warnings;
    for (int i = 0; i < cards.itemsRead; ++i)
        warnAboutItem(cards, i, warnings);
    if (!cards.title)
        warnings.push_back("おわりの しるし「end」が ないので、どの まいすうでも あそべません。");
    else if (hasTextAfterTitle(cards, source))
        warnings.push_back("だいめいの あとの もじは よまれません。");
    if (alsoReadsAsUtf8(cards, source))
        warnings.push_back("cp932 として よみましたが、UTF-8 としても よめます。UTF-8 の ファイルなら、"
                           "さいしょに BOM（バイトオーダーマーク）を つけると、UTF-8 として よまれます。");
    return warnings;
}

}  // namespace numorika
