#include "cards/card_set_report.h"

#include <algorithm>

namespace numorika {
namespace {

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

std::optional<CardSetWarning> setSizeWarning(const CardSetFile& cards)
{
    using Kind = CardSetWarning::Kind;
    if (!cards.title && cards.itemsRead == kSetSize)
        return CardSetWarning{Kind::TooManyPairs, kSetSize - 1, cards.items[kSetSize - 1], 0};
    const int pairs = cards.titleIndex / 2;
    const int pairsNeeded = kCardCounts.front() / 2;
    if (cards.title && pairs < pairsNeeded)
        return CardSetWarning{Kind::TooFewPairs, -1, {}, pairsNeeded - pairs};
    return std::nullopt;
}

std::vector<CardSetWarning> cardSetWarnings(const CardSetFile& cards, ByteSource& source)
{
    using Kind = CardSetWarning::Kind;
    std::vector<CardSetWarning> warnings;
    if (const auto sizeWarning = setSizeWarning(cards))
        warnings.push_back(*sizeWarning);
    if (cards.title && hasTextAfterTitle(cards, source))
        warnings.push_back({Kind::TextAfterTitle, cards.titleIndex, *cards.title, 0});
    if (alsoReadsAsUtf8(cards, source))
        warnings.push_back({Kind::AlsoReadsAsUtf8, -1, {}, 0});
    return warnings;
}

}  // namespace numorika
