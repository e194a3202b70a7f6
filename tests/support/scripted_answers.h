// Answers a test scripts for the dialogs a window would open, given in
// turn, first in, first out.
#pragma once

#include <deque>
#include <filesystem>
#include <optional>
#include <string>

namespace numorika::testing {

// The next answer, taken off the script; whenNone once the script runs out.
template <typename T>
T nextAnswer(std::deque<T>& answers, T whenNone)
{
    if (answers.empty())
        return whenNone;
    T answer = answers.front();
    answers.pop_front();
    return answer;
}

// The next file a file dialog answers: "" in the script, or none left, is
// the dialog cancelled.
inline std::optional<std::filesystem::path> nextFile(std::deque<std::string>& files)
{
    const std::string file = nextAnswer(files, std::string());
    if (file.empty())
        return std::nullopt;
    return file;
}

}  // namespace numorika::testing
