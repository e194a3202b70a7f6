// libFuzzer target for the card-set reader.
//
// The first input byte says how the rest is read:
//   bits 0-1  the byte-order mark that goes first: none, UTF-8, UTF-16LE or
//             UTF-16BE;
//   bits 2-7  the size of the chunks the reader takes, 1 to 64 bytes, so
//             that chunk boundaries split characters without any padding.
// The rest is read from memory, or from a file in about 1 input in 64 (when
// the sum of the input's bytes is a multiple of 64), so that a run replays
// the same way. The reader settles the encoding by itself. Its result is
// checked against a reading of the whole text in one piece; any difference
// aborts.

#include "cards/card_set_report.h"
#include "fuzz_support.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iconv.h>
#include <memory>
#include <numeric>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

using namespace numorika;
using numorika::fuzz::check;

namespace {

// The byte-order mark each value of the first byte's two lowest bits puts
// first.
constexpr std::string_view kByteOrderMarks[] = {"", "\xEF\xBB\xBF", "\xFF\xFE", "\xFE\xFF"};

// The text as far as it is valid in the encoding; complete is false
// when invalid bytes or a cut-off character follow.
struct Decoded {
    std::u32string chars;
    bool complete = false;
};

// One decoder for each encoding, open for the whole run: once no code page
// 932 decoder is open, glibc soon unloads its module, and loading it again
// for each input would cost more than the rest of the input.
iconv_t decoder(TextEncoding encoding)
{
    static const iconv_t decoders[] = {iconv_open("UTF-32LE", "CP932"), iconv_open("UTF-32LE", "UTF-8"),
                                       iconv_open("UTF-32LE", "UTF-16LE"), iconv_open("UTF-32LE", "UTF-16BE")};
    const iconv_t cd = decoders[int(encoding)];
    check(cd != iconv_t(-1));
    return cd;
}

Decoded decodeWhole(std::string bytes, TextEncoding encoding)
{
    const iconv_t cd = decoder(encoding);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Room for every character, and never an empty buffer, which iconv refuses.
    Decoded decoded;
    decoded.chars.resize(bytes.size() + 1);
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* out = reinterpret_cast<char*>(decoded.chars.data());
    std::size_t outLeft = decoded.chars.size() * 4;
    decoded.complete = iconv(cd, &in, &inLeft, &out, &outLeft) != std::size_t(-1);
    decoded.chars.resize(decoded.chars.size() - outLeft / 4);
    return decoded;
}

// The encoding the reader must settle on, once it reads beyond ASCII:
// UTF-16 in the byte order of a UTF-16 byte-order mark the text begins with;
// otherwise UTF-8 when the first byte beyond ASCII starts a UTF-8 character
// of three or four bytes.
TextEncoding expectedEncoding(const std::string& bytes)
{
    if (bytes.starts_with(kByteOrderMarks[2]))
        return TextEncoding::Utf16Le;
    if (bytes.starts_with(kByteOrderMarks[3]))
        return TextEncoding::Utf16Be;
    const auto beyondAscii = std::ranges::find_if(bytes, [](char byte) { return byte & 0x80; });
    const std::size_t at = std::size_t(beyondAscii - bytes.begin());
    const Decoded utf8 = decodeWhole(bytes, TextEncoding::Utf8);
    return at < utf8.chars.size() && utf8.chars[at] >= 0x800 ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

// What reading the set must give, from the text read in one piece: its
// items, or the reason it is refused.
struct ExpectedSet {
    std::vector<std::string> items;
    std::optional<CardSetError> error;
    bool readBeyondAscii = false;  // the byte-order mark included
    bool textAfterTitle = false;   // more than blanks and line breaks
};

CardSetError whyEndedEarly(const std::vector<std::string>& items, const std::string& unfinishedItem)
{
    if (!unfinishedItem.empty())
        return CardSetError::MissingDelimiter;
    for (std::size_t i = 1; i < items.size(); i += 2)
        if (isEndMarker(items[i]))
            return CardSetError::OddEndMarker;
    return CardSetError::NoEndMarker;
}

bool isBlankOrLineBreak(char32_t c)
{
    return c == U' ' || c == U'\t' || c == U'\r' || c == U'\n' || c == U'\u3000';
}

// Whether the text from at on holds more than blanks and line breaks before
// its end, invalid bytes or a NUL.
bool hasText(const Decoded& text, std::size_t at)
{
    const auto end = std::find(text.chars.begin() + std::ptrdiff_t(at), text.chars.end(), U'\0');
    return std::any_of(text.chars.begin() + std::ptrdiff_t(at), end, [](char32_t c) { return !isBlankOrLineBreak(c); });
}

ExpectedSet expectedSet(const Decoded& text)
{
    ExpectedSet expected;
    std::size_t at = text.chars.starts_with(U'\uFEFF') ? 1 : 0;
    expected.readBeyondAscii = at == 1;
    std::string item;
    while (expected.items.size() < std::size_t(kSetSize)) {
        if (at == text.chars.size()) {
            expected.error = text.complete ? whyEndedEarly(expected.items, item) : CardSetError::NotText;
            return expected;
        }
        const char32_t c = text.chars[at++];
        if (c == 0) {
            expected.error = CardSetError::NotText;
            return expected;
        }
        expected.readBeyondAscii = expected.readBeyondAscii || c >= 0x80;
        if (!isDelimiter(c)) {
            appendUtf8(item, c);
            continue;
        }
        expected.items.push_back(std::move(item));
        item.clear();
        const std::size_t n = expected.items.size();
        if (n % 2 == 0 && isEndMarker(expected.items[n - 2])) {
            expected.textAfterTitle = hasText(text, at);
            break;
        }
    }
    return expected;
}

bool hasDelimiter(const std::string& item)
{
    return item.find("、") != std::string::npos || item.find("，") != std::string::npos ||
           item.find(',') != std::string::npos;
}

bool hasNonAscii(const std::string& text)
{
    return std::ranges::any_of(text, [](char byte) { return byte & 0x80; });
}

void checkSet(const CardSetFile& cards, const ExpectedSet& expected)
{
    check(cards.itemsRead >= 2 && cards.itemsRead <= kSetSize);
    check(std::size_t(cards.itemsRead) == expected.items.size());
    check(cards.titleIndex == 0 || (cards.titleIndex % 2 == 1 && cards.titleIndex < cards.itemsRead));
    check(cards.title.has_value() == (cards.titleIndex > 0));
    check(!cards.title || *cards.title == cards.items[cards.titleIndex]);
    for (int i = 0; i < kSetSize; ++i) {
        if (i < cards.itemsRead) {
            check(cards.items[i] == expected.items[i]);
            check(!hasDelimiter(cards.items[i]));
        } else {
            check(cards.items[i].empty());
        }
    }
}

bool hasWarning(const std::vector<CardSetWarning>& warnings, CardSetWarning::Kind kind)
{
    return std::ranges::any_of(warnings, [&](const CardSetWarning& w) { return w.kind == kind; });
}

// The warnings read the source again from its start, twice.
void checkWarnings(const CardSetFile& cards, const ExpectedSet& expected, const std::string& bytes,
                   ByteSource& source)
{
    const auto readsAsUtf8 = [&] {
        const ExpectedSet asUtf8 = expectedSet(decodeWhole(bytes, TextEncoding::Utf8));
        return !asUtf8.error && std::ranges::any_of(asUtf8.items, hasNonAscii);
    };
    const bool alsoUtf8 = cards.encoding == TextEncoding::Cp932 && readsAsUtf8();
    const std::vector<CardSetWarning> warnings = cardSetWarnings(cards, source);
    check(cards.title || hasWarning(warnings, CardSetWarning::Kind::TooManyPairs));
    check(hasWarning(warnings, CardSetWarning::Kind::TextAfterTitle) == (cards.title && expected.textAfterTitle));
    check(hasWarning(warnings, CardSetWarning::Kind::AlsoReadsAsUtf8) == alsoUtf8);
    for (const CardSetWarning& warning : warnings)
        check(warning.item < cards.itemsRead);
}

struct Input {
    std::string bytes;
    std::size_t chunkBytes;
    bool fromFile;
};

Input inputOf(const std::uint8_t* data, std::size_t size)
{
    Input input;
    input.bytes = kByteOrderMarks[data[0] & 3];
    input.bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
    input.chunkBytes = 1 + (data[0] >> 2);
    input.fromFile = std::accumulate(data, data + size, 0u) % 64 == 0;
    return input;
}

const std::filesystem::path& writeInputFile(const std::string& bytes)
{
    static const fuzz::InputFile inputFile("cards.txt");
    return inputFile.write(bytes);
}

std::unique_ptr<ByteSource> sourceOf(const Input& input)
{
    if (input.fromFile)
        return std::make_unique<FileByteSource>(writeInputFile(input.bytes), input.chunkBytes);
    return std::make_unique<MemoryByteSource>(input.bytes, input.chunkBytes);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const Input input = inputOf(data, size);
    const std::unique_ptr<ByteSource> source = sourceOf(input);
    TextFileReader reader(*source);
    const CardSetReading reading = readCardSet(reader);

    const TextEncoding encoding = expectedEncoding(input.bytes);
    const ExpectedSet expected = expectedSet(decodeWhole(input.bytes, encoding));
    if (expected.error) {
        check(!reading.cards && reading.error == *expected.error);
        // What the reader found is every item before where it stopped.
        check(std::size_t(reading.found.itemsRead) == expected.items.size() && !reading.found.title);
        for (int i = 0; i < reading.found.itemsRead; ++i)
            check(reading.found.items[i] == expected.items[i]);
        return 0;
    }
    check(reading.cards.has_value());
    // Text of ASCII alone up to the title's delimiter counts as code page 932.
    check(reading.cards->encoding == (expected.readBeyondAscii ? encoding : TextEncoding::Cp932));
    checkSet(*reading.cards, expected);
    checkWarnings(*reading.cards, expected, input.bytes, *source);
    return 0;
}
