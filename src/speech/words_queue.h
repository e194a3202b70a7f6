// Which words the voice says next, and when.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace numorika {

// The words of the card turned last are said once they are made, and once
// the voice is done with the words it is saying: words are never cut off.
// Words wanted before them that have not started are dropped.
class WordsQueue {
public:
    // Of words, those neither made nor being made; from now on they are
    // being made.
    std::vector<std::string> toMake(const std::vector<std::string>& words);
    // Words made into file, or that cannot be made (no file): not waited for.
    void made(const std::string& words, std::optional<std::filesystem::path> file);

    void want(const std::string& words);
    // The voice is done with the words it was saying.
    void finished();
    // The file to say now, if the voice is free and the words wanted are
    // made; the voice is busy from then on.
    std::optional<std::filesystem::path> takeNext();

private:
    std::set<std::string> making_;
    std::map<std::string, std::optional<std::filesystem::path>> made_;
    std::optional<std::string> wanted_;
    bool saying_ = false;
};

}  // namespace numorika
