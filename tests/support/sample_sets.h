// Card sets as their authors see them, for the tests of the checks and of
// what the checks tell.
#pragma once

#include "cards/card_set_checks.h"

#include <string>

namespace numorika::testing {

// Four pairs of kana, and a title: a set without a problem.
inline PairedSet fourPairs()
{
    return {"かな", {{"あ", "ア"}, {"い", "イ"}, {"う", "ウ"}, {"え", "エ"}}};
}

// A file of so many pairs in UTF-8: "1a、1b、2a、2b、...、end、title、".
inline std::string numberedPairsText(int pairs, const std::string& title)
{
    std::string text;
    for (int i = 1; i <= pairs; ++i)
        text += std::to_string(i) + "a、" + std::to_string(i) + "b、";
    return text + "end、" + title + "、";
}

// "c0,c1,...," with n card items, each ended by delimiter.
inline std::string cardItems(int n, const std::string& delimiter = ",")
{
    std::string text;
    for (int i = 0; i < n; ++i)
        text += "c" + std::to_string(i) + delimiter;
    return text;
}

// 3,000 bytes of every value, NULs among them: no text at all.
inline std::string binaryFileBytes()
{
    std::string bytes(3000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + 3) % 256);
    return bytes;
}

}  // namespace numorika::testing
