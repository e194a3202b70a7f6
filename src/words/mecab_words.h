// Words found by MeCab, a Japanese morphological analyser, in a dictionary
// compiled for it.
#pragma once

#include "words/word_finder.h"

#include <memory>
#include <mutex>
#include <string>

namespace MeCab {
class Tagger;
}

namespace numorika {

class MecabWords final : public WordFinder {
public:
    // The analyser of the dictionary in folder dictionary, or nothing when it
    // cannot be opened.
    static std::unique_ptr<MecabWords> open(const std::string& dictionary);
    ~MecabWords() override;

    std::vector<Word> words(std::u16string_view line) const override;

private:
    explicit MecabWords(MeCab::Tagger* tagger);

    // MeCab's tagger keeps its last analysis: one line at a time.
    mutable std::mutex analysing_;
    std::unique_ptr<MeCab::Tagger> tagger_;
};

}  // namespace numorika
