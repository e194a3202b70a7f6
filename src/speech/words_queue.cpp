#include "speech/words_queue.h"

namespace numorika {

std::vector<std::string> WordsQueue::toMake(const std::vector<std::string>& words)
{
    std::vector<std::string> fresh;
    for (const std::string& w : words)
        if (!made_.count(w) && making_.insert(w).second)
            fresh.push_back(w);
    return fresh;
}

void WordsQueue::made(const std::string& words, std::optional<std::filesystem::path> file)
{
    making_.erase(words);
    made_[words] = std::move(file);
}

void WordsQueue::want(const std::string& words)
{
    wanted_ = words;
}

void WordsQueue::finished()
{
    saying_ = false;
}

std::optional<std::filesystem::path> WordsQueue::takeNext()
{
    if (saying_ || !wanted_)
        return std::nullopt;
    const auto made = made_.find(*wanted_);
    if (made == made_.end() || !made->second)
        return std::nullopt;
    wanted_.reset();
    saying_ = true;
    return made->second;
}

}  // namespace numorika
