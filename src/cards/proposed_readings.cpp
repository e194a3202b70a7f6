/*
 * Adds proposed readings to text: parts that already carry a reading, as readingsOf gives them,
 * keep it, and the rest is cut into lines whose words a WordFinder reads. Each word's reading is
 * shared among its runs of kanji by ReadingShares, which needs runs of other letters to match the
 * reading exactly. add joins neighbouring pieces without a reading, and writtenWithReadings writes
 * the pieces out.
 */
#include "cards/proposed_readings.h"

#include "services/unicode_text.h"

#include <algorithm>
#include <optional>

namespace numorika {
namespace {

std::u32string hiraganaOf(std::u32string_view letters)
{
    std::u32string kana(letters);
    // Converted letter by letter with asHiragana before it is compared with the reading.
    std::ranges::transform(kana, kana.begin(), asHiragana);
    return kana;
}

// Runs of kanji and runs of other letters, in order.
std::vector<std::u32string_view> runsOf(std::u32string_view letters)
{
    std::vector<std::u32string_view> runs;
    std::size_t start = 0;
    // Running i up to size closes the last run. For "食べ物" the runs are "食", "べ" and "物".
    for (std::size_t i = 1; i <= letters.size(); ++i) {
        if (i == letters.size() || isKanji(letters[i]) != isKanji(letters[start])) {
            runs.push_back(letters.substr(start, i - start));
            start = i;
        }
    }
    return runs;
}

// Shares the reading out among the runs: each run of other letters must
// read as itself, each run of kanji takes at least one letter. The first
// way that fits, the shortest readings first.
class ReadingShares {
public:
    ReadingShares(std::vector<std::u32string_view> runs, std::u32string_view reading)
        : runs_(std::move(runs)), reading_(reading), shares_(runs_.size())
    {
    }

    std::optional<std::vector<std::u32string_view>> shares()
    {
        if (!fits(0, 0))
            return std::nullopt;
        return shares_;
    }

private:
    // Backtracking: shares_[run] is overwritten on each try, so after a success it holds the
    // lengths of the path that fitted; entries of runs of other letters stay empty.
    bool fits(std::size_t run, std::size_t at)
    {
        if (run == runs_.size())
            return at == reading_.size();
        if (!isKanji(runs_[run].front())) {
            const std::u32string kana = hiraganaOf(runs_[run]);
            return reading_.substr(at, kana.size()) == kana && fits(run + 1, at + kana.size());
        }
        // For "食べ物" read "たべもの": "食" takes "た", "べ" matches, then "物" fails with "も" as one letter
        // remains, and fits with "もの".
        for (std::size_t length = 1; at + length <= reading_.size(); ++length) {
            shares_[run] = reading_.substr(at, length);
            if (fits(run + 1, at + length))
                return true;
        }
        return false;
    }

    std::vector<std::u32string_view> runs_;
    std::u32string_view reading_;
    std::vector<std::u32string_view> shares_;
};

// Adds a piece, joining letters without a reading to those before them.
void add(std::vector<TextWithReading>& pieces, TextWithReading piece)
{
    if (piece.base.empty())
        return;
    // Runs of letters without readings become one piece, so a line break added alone joins the
    // text before it.
    if (piece.reading.empty() && !pieces.empty() && pieces.back().reading.empty())
        pieces.back().base += piece.base;
    else
        pieces.push_back(std::move(piece));
}

void addLetters(std::vector<TextWithReading>& pieces, std::u16string_view letters)
{
    add(pieces, {encodedUtf8(utf32Of(letters)), {}});
}

// One line without readings, its words read by the dictionary.
void addLineRead(std::vector<TextWithReading>& pieces, std::u16string_view line, const WordFinder& words)
{
    std::size_t done = 0;
    for (const Word& word : words.words(line)) {
        addLetters(pieces, line.substr(done, word.begin - done));
        const std::u16string_view letters = line.substr(word.begin, word.end - word.begin);
        for (TextWithReading& piece : readingsOfWord(utf32Of(letters), utf32Of(word.reading)))
            add(pieces, std::move(piece));
        done = word.end;
    }
    addLetters(pieces, line.substr(done));
}

void addTextRead(std::vector<TextWithReading>& pieces, std::string_view text, const WordFinder& words)
{
    // Word offsets index this UTF-16 text, so the line is cut in that form.
    const std::u16string letters = utf16Of(decodedUtf8(text));
    std::size_t start = 0;
    while (start < letters.size()) {
        // A line ends at CR, LF, U+2028 or U+2029; "\r\n" gives an empty line between them, which
        // adds nothing, since add drops empty pieces.
        const std::size_t end = std::min(letters.find_first_of(u"\r\n\u2028\u2029", start), letters.size());
        addLineRead(pieces, std::u16string_view(letters).substr(start, end - start), words);
        // The break itself is added as a letter without a reading; at the end of the text the
        // length is 0.
        addLetters(pieces, std::u16string_view(letters).substr(end, end < letters.size() ? 1 : 0));
        start = end + 1;
    }
}

}  // namespace

std::vector<TextWithReading> readingsOfWord(std::u32string_view letters, std::u32string_view reading)
{
    if (letters.empty())
        return {};
    // A word without a reading or without kanji is one piece with no reading.
    if (reading.empty() || std::ranges::none_of(letters, isKanji))
        return {{encodedUtf8(letters), {}}};
    const std::vector<std::u32string_view> runs = runsOf(letters);
    const auto shares = ReadingShares(runs, reading).shares();
    // When the reading cannot be shared out, the whole word takes the whole reading.
    if (!shares)
        return {{encodedUtf8(letters), encodedUtf8(reading)}};
    std::vector<TextWithReading> pieces;
    for (std::size_t run = 0; run < runs.size(); ++run)
        pieces.push_back({encodedUtf8(runs[run]), isKanji(runs[run].front()) ? encodedUtf8((*shares)[run]) : ""});
    return pieces;
}

std::string withProposedReadings(std::string_view text, const WordFinder& words)
{
    std::vector<TextWithReading> pieces;
    for (TextWithReading& piece : readingsOf(text)) {
        if (piece.reading.empty())
            addTextRead(pieces, piece.base, words);
        else
            add(pieces, std::move(piece));
    }
    return writtenWithReadings(pieces);
}

}  // namespace numorika
