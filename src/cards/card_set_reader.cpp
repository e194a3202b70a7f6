/*
 * Reads a card set from text: items parted by delimiters, taken in pairs until an "end" item at an
 * even place, whose partner is the title, or until kSetSize items. A refusal goes through failure,
 * which keeps what was read and, for a file that ended early, looks for a character that may have
 * stood in for a delimiter. readCardSetFile reads the file once in the encoding the text settles
 * on and, if refused, once more as UTF-8 when secondChanceEncoding allows it.
 */
#include "cards/card_set_reader.h"

#include <string_view>

namespace numorika {
namespace {

}  // namespace

ItemEnd readItem(TextFileReader& reader, std::string& item)
{
    char32_t c;
    for (;;) {
        switch (reader.read(c)) {
        case TextFileReader::Status::EndOfFile:
            return ItemEnd::EndOfFile;
        case TextFileReader::Status::InvalidText:
            return ItemEnd::InvalidText;
        case TextFileReader::Status::NoConverter:
            return ItemEnd::NoConverter;
        case TextFileReader::Status::Character:
            // The delimiter ends the item and is not appended to it.
            if (isDelimiter(c))
                return ItemEnd::Delimiter;
            appendUtf8(item, c);
        }
    }
}

namespace {

// Why the file ended before the set did.
CardSetError endedEarly(const CardSetFile& cards, const std::string& unfinishedItem)
{
    if (!unfinishedItem.empty())
        return CardSetError::MissingDelimiter;
    // Only odd places are searched: an "end" there stands second in a pair, so it was never taken
    // as the marker. For items "a", "end", "t" and an empty unfinished item, items[1] matches and
    // the error is OddEndMarker.
    for (int i = 1; i < cards.itemsRead; i += 2)
        if (isEndMarker(cards.items[i]))
            return CardSetError::OddEndMarker;
    return CardSetError::NoEndMarker;
}

}  // namespace

namespace {

// The lookalike delimiter of a file that ended before its set did: where an
// "end" stands second in a pair, the words before it are where a delimiter
// went missing.
std::optional<LookalikeDelimiter> lookalikeDelimiter(CardSetError error, const CardSetFile& found,
                                                     std::string_view unfinishedItem)
{
    int end = found.itemsRead;
    // The first odd-placed "end" shortens the search, since i < end then stops the loop; for "a
    // b", "end", "t" only item 0 is searched.
    for (int i = 1; error == CardSetError::OddEndMarker && i < end; i += 2)
        if (isEndMarker(found.items[i]))
            end = i;
    for (int i = 0; i < end; ++i)
        if (const auto lookalike = lookalikeIn(found.items[i]))
            return lookalike;
    // The unfinished item is searched only when no odd-placed "end" cut the search short.
    return end == found.itemsRead ? lookalikeIn(unfinishedItem) : std::nullopt;
}

CardSetReading failure(CardSetError error, CardSetFile found = {}, std::string unfinishedItem = {})
{
    auto lookalike = endsBeforeItsSet(error) ? lookalikeDelimiter(error, found, unfinishedItem) : std::nullopt;
    return CardSetReading{std::nullopt, error, std::move(found), std::move(unfinishedItem), lookalike};
}

}  // namespace

std::vector<std::string_view> lookalikeCharacters(LookalikeDelimiter lookalike)
{
    switch (lookalike) {
    case LookalikeDelimiter::LineBreak: return {"\r", "\n"};
    case LookalikeDelimiter::MiddleDot: return {"・", "･"};
    case LookalikeDelimiter::FullStop: return {"。", "｡"};
    case LookalikeDelimiter::Blank: break;
    }
    return {" ", "\t", "　"};
}

std::optional<LookalikeDelimiter> lookalikeIn(std::string_view item)
{
    // Trimming first keeps a line break or blank at an item's end, as at the end of a file, from
    // counting as a lookalike.
    const std::string_view inner = withoutBlanksAtEnds(item);
    for (LookalikeDelimiter lookalike : kLookalikeDelimiters)
        for (std::string_view character : lookalikeCharacters(lookalike))
            if (inner.find(character) != std::string_view::npos)
                return lookalike;
    return std::nullopt;
}

bool isDelimiter(char32_t c)
{
    return c == U'、' || c == U'，' || c == U',';
}

bool isEndMarker(const std::string& item)
{
    return item == "end" || item == "ｅｎｄ";
}

std::string_view withoutBlanksAtEnds(std::string_view item)
{
    constexpr std::string_view kFullWidthBlank = "　";
    // Single bytes only: every byte of the full-width blank's UTF-8 form is 0x80 or above, so it
    // cannot match here and is handled by the branches below.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    // Repeats until neither end changes, so mixed runs such as a blank, a full-width blank and a
    // line break are all stripped.
    for (;;) {
        if (!item.empty() && isBlank(item.front()))
            item.remove_prefix(1);
        else if (!item.empty() && isBlank(item.back()))
            item.remove_suffix(1);
        else if (item.starts_with(kFullWidthBlank))
            item.remove_prefix(kFullWidthBlank.size());
        else if (item.ends_with(kFullWidthBlank))
            item.remove_suffix(kFullWidthBlank.size());
        else
            return item;
    }
}

CardSetReading readCardSet(TextFileReader& reader)
{
    CardSetFile cards;
    for (int i = 0; i < kSetSize; ++i) {
        std::string item;
        const ItemEnd end = readItem(reader, item);
        // Copied after each item, so that a refusal carries the encoding the reader had settled on
        // by the time it stopped.
        cards.encoding = reader.encoding();
        switch (end) {
        case ItemEnd::InvalidText:
            return failure(CardSetError::NotText, std::move(cards));
        case ItemEnd::NoConverter:
            return failure(CardSetError::NoConverter, std::move(cards));
        case ItemEnd::EndOfFile: {
            const CardSetError error = endedEarly(cards, item);
            return failure(error, std::move(cards), std::move(item));
        }
        case ItemEnd::Delimiter:
            break;
        }
        cards.items[i] = std::move(item);
        cards.itemsRead = i + 1;
        // The end marker counts only as the first item of a pair.
        if (i % 2 == 1 && isEndMarker(cards.items[i - 1])) {
            // For "犬", "dog", "end", "Animals" the check fires at i = 3, since items[2] is "end";
            // titleIndex is 3 and the title is "Animals".
            cards.titleIndex = i;
            cards.title = cards.items[i];
            break;
        }
    }
    // Reached after a title or after kSetSize items without one; in the latter case cards is set
    // with no title and itemsRead equal to kSetSize.
    CardSetReading reading;
    reading.cards = std::move(cards);
    return reading;
}

std::optional<TextEncoding> secondChanceEncoding(TextEncoding refusedAs, ByteSource& source)
{
    if (refusedAs == TextEncoding::Cp932 && readsWhollyAs(source, TextEncoding::Utf8))
        return TextEncoding::Utf8;
    return std::nullopt;
}

CardSetReading readCardSetFile(const std::filesystem::path& path)
{
    FileByteSource source(path);
    if (!source.isOpen())
        return failure(CardSetError::CannotOpen);
    TextFileReader reader(source);
    CardSetReading reading = readCardSet(reader);
    if (reading.cards)
        return reading;
    // Any refusal gets this chance, not only text that failed to decode.
    const auto utf8 = secondChanceEncoding(reading.found.encoding, source);
    if (!utf8)
        return reading;
    // The first reading and readsWhollyAs have both consumed the source, so it is rewound before
    // the second reader starts; that reading is returned whether or not it succeeds.
    source.rewind();
    TextFileReader again(source, *utf8);
    return readCardSet(again);
}

void adoptCardSet(CardSet& set, const CardSetFile& file)
{
    set.items = file.items;
    set.titleIndex = file.titleIndex;
    // A set without an end marker gets an empty title.
    set.title = file.title.value_or(std::string());
}

}  // namespace numorika
