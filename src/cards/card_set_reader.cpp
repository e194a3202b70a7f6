#include "cards/card_set_reader.h"

namespace numorika {
namespace {

enum class ItemEnd { Delimiter, EndOfFile, InvalidText };

// Reads characters into item up to the next delimiter, which is dropped.
ItemEnd readItem(TextFileReader& reader, std::string& item)
{
    char32_t c;
    for (;;) {
        switch (reader.read(c)) {
        case TextFileReader::Status::EndOfFile:
            return ItemEnd::EndOfFile;
        case TextFileReader::Status::InvalidText:
            return ItemEnd::InvalidText;
        case TextFileReader::Status::Character:
            if (isDelimiter(c))
                return ItemEnd::Delimiter;
            appendUtf8(item, c);
        }
    }
}

// Why the file ended before the set did.
CardSetError endedEarly(const CardSetFile& cards, const std::string& unfinishedItem)
{
    if (!unfinishedItem.empty())
        return CardSetError::MissingDelimiter;
    for (int i = 1; i < cards.itemsRead; i += 2)
        if (isEndMarker(cards.items[i]))
            return CardSetError::OddEndMarker;
    return CardSetError::NoEndMarker;
}

CardSetReading failure(CardSetError error)
{
    return CardSetReading{std::nullopt, error};
}

}  // namespace

bool isDelimiter(char32_t c)
{
    return c == U'、' || c == U'，' || c == U',';
}

bool isEndMarker(const std::string& item)
{
    return item == "end" || item == "ｅｎｄ";
}

CardSetReading readCardSet(TextFileReader& reader)
{
    CardSetFile cards;
    for (int i = 0; i < kSetSize; ++i) {
        std::string item;
        switch (readItem(reader, item)) {
        case ItemEnd::InvalidText:
            return failure(CardSetError::NotText);
        case ItemEnd::EndOfFile:
            return failure(endedEarly(cards, item));
        case ItemEnd::Delimiter:
            break;
        }
        cards.items[i] = std::move(item);
        cards.itemsRead = i + 1;
        // The end marker counts only as the first item of a pair.
        if (i % 2 == 1 && isEndMarker(cards.items[i - 1])) {
            cards.titleIndex = i;
            cards.title = cards.items[i];
            break;
        }
    }
    cards.encoding = reader.encoding();
    return CardSetReading{std::move(cards), CardSetError::CannotOpen};
}

CardSetReading readCardSetFile(const std::filesystem::path& path)
{
    FileByteSource source(path);
    if (!source.isOpen())
        return failure(CardSetError::CannotOpen);
    TextFileReader reader(source);
    return readCardSet(reader);
}

std::string describe(CardSetError error)
{
    switch (error) {
    case CardSetError::CannotOpen:
        return "ファイルがひらけませんでした。";
    case CardSetError::NotText:
        return "よめないもじがあります。";
    case CardSetError::MissingDelimiter:
        return "さいごのことばのあとに「、」がありません。";
    case CardSetError::OddEndMarker:
        return "「end」のまえのカードが、ペアになっていません。";
    case CardSetError::NoEndMarker:
        return "さいごに「end、だいめい、」がありません。";
    }
    return {};
}

void adoptCardSet(CardSet& set, const CardSetFile& file)
{
    set.items = file.items;
    set.titleIndex = file.titleIndex;
    set.title = file.title.value_or(std::string());
}

}  // namespace numorika
