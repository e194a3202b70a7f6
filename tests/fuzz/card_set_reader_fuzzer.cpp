// libFuzzer target for the card-set reader.
//
// The first input byte says how the rest is laid out in the file:
//   bit 0     a UTF-8 byte-order mark goes first;
//   bit 1     ASCII padding in the first item puts the rest across the
//             reader's first chunk boundary (64 KiB);
//   bits 2-4  how many bytes of the rest (1 to 8) fall before that boundary.
// The reader then picks the encoding by itself. Its result is checked
// against a reading of the whole file in one piece; any difference aborts.

#include "cards/card_set_report.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iconv.h>
#include <optional>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

using namespace numorika;

namespace {

constexpr std::size_t kReaderChunkBytes = 64 * 1024;
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void check(bool holds)
{
    if (!holds)
        std::abort();
}

// The file's text as far as it is valid in the encoding; complete is false
// when invalid bytes or a cut-off character follow.
struct Decoded {
    std::u32string chars;
    bool complete = false;
};

Decoded decodeWhole(std::string bytes, TextEncoding encoding)
{
    iconv_t cd = iconv_open("UTF-32LE", encoding == TextEncoding::Cp932 ? "CP932" : "UTF-8");
    check(cd != iconv_t(-1));
    // Room for every character, and never an empty buffer, which iconv refuses.
    std::vector<char> out(bytes.size() * 4 + 4);
    char* in = bytes.data();
    std::size_t inLeft = bytes.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    Decoded decoded;
    decoded.complete = iconv(cd, &in, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
    iconv_close(cd);
    decoded.chars.resize((out.size() - outLeft) / 4);
    std::memcpy(decoded.chars.data(), out.data(), decoded.chars.size() * 4);
    return decoded;
}

// The encoding the reader must pick for these bytes.
TextEncoding expectedEncoding(const std::string& bytes)
{
    if (bytes.starts_with(kByteOrderMark))
        return TextEncoding::Utf8;
    const Decoded utf8 = decodeWhole(bytes, TextEncoding::Utf8);
    bool nonAscii = false;
    for (char32_t c : utf8.chars) {
        if (c == 0)
            return TextEncoding::Cp932;
        nonAscii = nonAscii || c >= 0x80;
    }
    return utf8.complete && nonAscii ? TextEncoding::Utf8 : TextEncoding::Cp932;
}

// What reading the set must give, from the text read in one piece: its
// items, or the reason it is refused.
struct ExpectedSet {
    std::vector<std::string> items;
    std::optional<CardSetError> error;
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

ExpectedSet expectedSet(const Decoded& text)
{
    ExpectedSet expected;
    std::size_t at = text.chars.starts_with(U'\uFEFF') ? 1 : 0;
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
        if (!isDelimiter(c)) {
            appendUtf8(item, c);
            continue;
        }
        expected.items.push_back(std::move(item));
        item.clear();
        const std::size_t n = expected.items.size();
        if (n % 2 == 0 && isEndMarker(expected.items[n - 2]))
            break;
    }
    return expected;
}

bool hasDelimiter(const std::string& item)
{
    return item.find("、") != std::string::npos || item.find("，") != std::string::npos ||
           item.find(',') != std::string::npos;
}

void checkSet(const CardSetFile& cards, const ExpectedSet& expected, const std::filesystem::path& path)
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
    const std::vector<std::string> warnings = cardSetWarnings(cards, path);
    check(cards.title || !warnings.empty());
}

// The file the reader reads, one for each fuzzing process, removed at exit.
struct InputFile {
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("numorika-fuzz-" + std::to_string(getpid()) + ".txt");
    ~InputFile()
    {
        std::error_code error;
        std::filesystem::remove(path, error);
    }
};

const std::filesystem::path& inputFile()
{
    static const InputFile file;
    return file.path;
}

std::string fileBytes(const std::uint8_t* data, std::size_t size)
{
    const unsigned layout = data[0];
    std::string bytes = layout & 1 ? std::string(kByteOrderMark) : std::string();
    if (layout & 2) {
        const std::size_t beforeBoundary = 1 + ((layout >> 2) & 7);
        bytes.append(kReaderChunkBytes - bytes.size() - beforeBoundary, 'a');
    }
    bytes.append(reinterpret_cast<const char*>(data + 1), size - 1);
    return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes = fileBytes(data, size);
    const std::filesystem::path& path = inputFile();
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file.write(bytes.data(), std::streamsize(bytes.size()));
        check(file.good());
    }

    const CardSetReading reading = readCardSetFile(path);
    const TextEncoding encoding = expectedEncoding(bytes);
    const ExpectedSet expected = expectedSet(decodeWhole(bytes, encoding));
    if (expected.error) {
        check(!reading.cards && reading.error == *expected.error);
    } else {
        check(reading.cards && reading.cards->encoding == encoding);
        checkSet(*reading.cards, expected, path);
    }
    return 0;
}
