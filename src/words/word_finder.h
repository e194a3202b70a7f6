// Words of Japanese text, and where a line may break between them. Children's
// books set a line break only between words, never inside one: おおきい stays
// おおきい, never おお and きい.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace numorika {

// A word of a line, as the dictionary knows it. Offsets count UTF-16 code
// units, as the windows' strings do.
struct Word {
    std::size_t begin = 0;
    std::size_t end = 0;
    // Particles, endings and suffixes lean on the word before them and
    // prefixes on the word after them: they stay on its line, as りんごが
    // and おかし do.
    bool leansOnPrevious = false;
    bool leansOnNext = false;
    // How it reads, in hiragana; empty when the dictionary does not say.
    std::u16string reading;
};

class WordFinder {
public:
    virtual ~WordFinder() = default;
    // The words of one line in order; blanks between them belong to none.
    virtual std::vector<Word> words(std::u16string_view line) const = 0;
};

// The finder of the system's Japanese dictionary. Without the dictionary it
// finds no words, and lines break only at blanks and punctuation.
const WordFinder& japaneseWords();

// Where text may break onto a new line, as offsets before which a line may
// start: after blanks, after 「、」「。」 and closing brackets, before opening
// brackets, and between words; never inside a word, before a closing mark,
// 「ー」 or a small kana, nor after an opening bracket. Line breaks in the
// text break it anyway and are not listed.
std::vector<std::size_t> breaksBetweenWords(std::u16string_view text, const WordFinder& words);

}  // namespace numorika
