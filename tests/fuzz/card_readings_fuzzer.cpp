// libFuzzer target for the readings over kanji in a card's text
// (｜漢字《かんじ》). The input is the card's text. When it is well-formed
// UTF-8, as every card the game reads is, the pieces must put the text
// together again, mark by mark, and the text written back from them must
// give the same pieces; every function built on the pieces must agree with
// them. Other bytes are only read. Any difference aborts.

#include "cards/card_readings.h"
#include "fuzz_support.h"
#include "services/unicode_text.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace numorika;
using numorika::fuzz::check;

namespace {

constexpr std::string_view kLineBreaks[] = {"\r", "\n", "\u2028", "\u2029"};

bool has(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}

bool hasLineBreak(std::string_view text)
{
    return std::ranges::any_of(kLineBreaks, [&](std::string_view lineBreak) { return has(text, lineBreak); });
}

bool skipped(std::string_view& text, std::string_view part)
{
    if (!text.starts_with(part))
        return false;
    text.remove_prefix(part.size());
    return true;
}

bool allKanji(std::string_view text)
{
    return std::ranges::all_of(decodedUtf8(text), isKanji);
}

// Takes a piece with its reading off the front of text: ｜base《reading》,
// or base《reading》 when the base is all kanji.
void takeReading(std::string_view& text, const TextWithReading& piece)
{
    const bool marked = skipped(text, "｜") || skipped(text, "|");
    check(marked || allKanji(piece.base));
    check(skipped(text, piece.base) && skipped(text, "《") && skipped(text, piece.reading) && skipped(text, "》"));
    // A 》 before the 《 belongs to a marked base; one in the reading would
    // have closed it.
    for (std::string_view letters : {piece.base, piece.reading})
        check(!hasLineBreak(letters) && !has(letters, "《"));
    check(!has(piece.reading, "》") && !has(piece.base, "｜") && !has(piece.base, "|"));
}

// The pieces are the text: each in order, with nothing left over.
void checkPiecesMakeTheText(std::string_view text, const std::vector<TextWithReading>& pieces)
{
    bool plainBefore = false;
    for (const TextWithReading& piece : pieces) {
        check(!piece.base.empty());
        const bool plain = piece.reading.empty();
        check(!(plain && plainBefore));
        if (plain)
            check(skipped(text, piece.base));
        else
            takeReading(text, piece);
        plainBefore = plain;
    }
    check(text.empty());
}

// Whether a 《 no 》 closes before the next 《 or the end of its line.
bool hasUnclosed(std::string_view text)
{
    for (std::size_t open = text.find("《"); open != std::string_view::npos; open = text.find("《", open + 1)) {
        const std::string_view rest = text.substr(open + std::string_view("《").size());
        const std::string_view beforeClose = rest.substr(0, rest.find("》"));
        if (!has(rest, "》") || has(beforeClose, "《") || hasLineBreak(beforeClose))
            return true;
    }
    return false;
}

void checkReadings(std::string_view text)
{
    const std::vector<TextWithReading> pieces = readingsOf(text);
    checkPiecesMakeTheText(text, pieces);
    check(readingsOf(writtenWithReadings(pieces)) == pieces);

    std::string bases;
    std::string read;
    bool anyReading = false;
    for (const TextWithReading& piece : pieces) {
        bases += piece.base;
        read += piece.reading.empty() ? piece.base : piece.reading;
        anyReading = anyReading || !piece.reading.empty();
    }
    check(withoutReadings(text) == bases);
    check(asRead(text) == read);
    check(hasReadings(text) == anyReading);
    check(hasUnclosedReading(text) == hasUnclosed(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (encodedUtf8(decodedUtf8(text)) != text) {
        readingsOf(text);
        hasUnclosedReading(text);
        return 0;
    }
    checkReadings(text);
    return 0;
}
