/*
 * Reads every item of a card-set file for the editor, up to its limits, and turns the items into
 * pairs and a title. readEveryItem checks the size, reads items until a title or a limit, and
 * retries as UTF-8 when decoding failed. pairedSet pairs the items of a readable set; repairedSet
 * instead splits every word at line breaks and then at the first other lookalike delimiter found,
 * trims, and pairs the words up to the first end-marker-like word.
 */
#include "cards/card_set_repair.h"

#include <algorithm>

namespace numorika {
namespace {

std::vector<std::string> allWords(const EveryItem& file)
{
    std::vector<std::string> words = file.items;
    if (!file.unfinishedItem.empty())
        words.push_back(file.unfinishedItem);
    return words;
}

std::vector<std::string> splitAt(const std::string& word, LookalikeDelimiter lookalike)
{
    const std::vector<std::string_view> characters = lookalikeCharacters(lookalike);
    // Starts with one empty piece, so a word with no lookalike comes back whole. For "a\r\nb",
    // "\r" and then "\n" each open a new piece, giving "a", "" and "b"; trimmed later drops the
    // empty one.
    std::vector<std::string> pieces(1);
    for (std::size_t i = 0; i < word.size();) {
        const auto found = std::ranges::find_if(
            characters, [&](std::string_view c) { return std::string_view(word).substr(i).starts_with(c); });
        if (found == characters.end()) {
            pieces.back() += word[i++];
            continue;
        }
        pieces.emplace_back();
        i += found->size();
    }
    return pieces;
}

std::vector<std::string> splitEach(const std::vector<std::string>& words, LookalikeDelimiter lookalike)
{
    std::vector<std::string> split;
    for (const std::string& word : words)
        for (std::string& piece : splitAt(word, lookalike))
            split.push_back(std::move(piece));
    return split;
}

std::optional<LookalikeDelimiter> firstLookalike(const std::vector<std::string>& words)
{
    for (const std::string& word : words)
        if (const auto lookalike = lookalikeIn(word))
            return lookalike;
    return std::nullopt;
}

// The words without the blanks at their ends, and without those left empty.
std::vector<std::string> trimmed(const std::vector<std::string>& words)
{
    std::vector<std::string> kept;
    for (const std::string& word : words)
        if (const std::string_view inner = withoutBlanksAtEnds(word); !inner.empty())
            kept.emplace_back(inner);
    return kept;
}

}  // namespace

namespace {

// Every item up to the title's delimiter, up to the most items the editor
// takes: the most pairs, the end marker and the title.
EveryItem readItemsFrom(TextFileReader& reader)
{
    // Evaluates to 2002: a thousand pairs, the end marker and the title.
    constexpr std::size_t kMostItems = 2 * kMostPairsEdited + 2;
    EveryItem file;
    while (file.items.size() < kMostItems) {
        std::string item;
        switch (readItem(reader, item)) {
        case ItemEnd::InvalidText:
            file.notReadWhole = NotReadWhole::NotText;
            return file;
        case ItemEnd::NoConverter:
            file.notReadWhole = NotReadWhole::NoConverter;
            return file;
        case ItemEnd::EndOfFile:
            file.unfinishedItem = std::move(item);
            return file;
        case ItemEnd::Delimiter:
            break;
        }
        file.items.push_back(std::move(item));
        const std::size_t count = file.items.size();
        // Checked after every item, so a title that is item 2002 is still seen before the loop's
        // limit ends the reading.
        file.hasTitle = count % 2 == 0 && isEndMarker(file.items[count - 2]);
        if (file.hasTitle)
            return file;
    }
    // Reached only when the limit was hit without a title.
    file.notReadWhole = NotReadWhole::TooManyPairs;
    return file;
}

}  // namespace

EveryItem readEveryItem(const std::filesystem::path& path, TextEncoding readBy)
{
    std::error_code error;
    // If the size cannot be read, the file is still opened and read.
    if (const std::uintmax_t bytes = std::filesystem::file_size(path, error); !error && bytes > kMostFileBytesEdited) {
        EveryItem unread;
        unread.notReadWhole = NotReadWhole::TooLarge;
        return unread;
    }
    FileByteSource source(path);
    // What the game read as UTF-8 or UTF-16 is that from its first byte;
    // what it read as code page 932 may have been ASCII alone so far.
    TextFileReader reader(source, readBy != TextEncoding::Cp932 ? std::optional(readBy) : std::nullopt);
    EveryItem file = readItemsFrom(reader);
    if (file.notReadWhole != NotReadWhole::NotText && file.notReadWhole != NotReadWhole::NoConverter)
        return file;
    // reader.encoding() is what the text settled on, so the second chance is given only when that
    // was code page 932.
    const auto utf8 = secondChanceEncoding(reader.encoding(), source);
    if (!utf8)
        return file;
    source.rewind();
    TextFileReader again(source, *utf8);
    return readItemsFrom(again);
}

PairedSet pairedSet(const EveryItem& file)
{
    PairedSet set{file.hasTitle ? file.items.back() : std::string(), {}};
    // Without a title every item is a card; an odd last card has no partner and is left out. With
    // six items and a title, cards is 4 and two pairs are made.
    const std::size_t cards = file.hasTitle ? file.items.size() - 2 : file.items.size();
    for (std::size_t i = 0; i + 1 < cards; i += 2)
        set.pairs.push_back({file.items[i], file.items[i + 1]});
    return set;
}

PairedSet repairedSet(const EveryItem& file)
{
    // Splitting at line breaks removes every "\r" and "\n", so the lookalike found next is of
    // another kind.
    std::vector<std::string> words = trimmed(splitEach(allWords(file), LookalikeDelimiter::LineBreak));
    if (const auto lookalike = firstLookalike(words))
        words = trimmed(splitEach(words, *lookalike));

    const auto end = std::ranges::find_if(
        words, [](const std::string& word) { return isEndMarker(word) || looksLikeEndMarker(word); });
    // For "cat", "neko", "dog", "end", "Pets" the title is "Pets"; the pairs are (cat, neko) and
    // (dog, empty), as dog's partner would be the end word.
    PairedSet set{end != words.end() && end + 1 != words.end() ? *(end + 1) : std::string(), {}};
    for (auto card = words.begin(); card < end; card += 2)
        set.pairs.push_back({*card, card + 1 < end ? *(card + 1) : std::string()});
    return set;
}

}  // namespace numorika
