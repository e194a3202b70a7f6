/*
 * Decides which made sound file the voice plays next. toMake and made track which words are being
 * made and which are done. want, wantNews and dropFaces fill and trim the line of waiting words.
 * takeNext hands out the file at the front of the line only while the voice is idle; finished must
 * come before it hands out another.
 */
#include "speech/words_queue.h"

#include <algorithm>

namespace numorika {
namespace {

// News outlive the face of the card after them, not the one after that.
constexpr int kFacesNewsOutlive = 1;

}  // namespace

std::vector<std::string> WordsQueue::toMake(const std::vector<std::string>& words)
{
    std::vector<std::string> fresh;
    // insert().second is false for words already being made, so words repeated in one list, or
    // asked for again while in progress, are made once.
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
    for (Waiting& w : waiting_)
        if (w.news)
            ++w.facesSince;
    // Example: news, then face A, then face B. A raises the news' facesSince to 1 and they stay; B
    // raises it to 2 and they go. Each new face also drops every face still waiting.
    std::erase_if(waiting_, [](const Waiting& w) { return !w.news || w.facesSince > kFacesNewsOutlive; });
    waiting_.push_back({words, false, 0});
}

void WordsQueue::wantNews(const std::string& words)
{
    waiting_.push_back({words, true, 0});
}

void WordsQueue::dropFaces()
{
    std::erase_if(waiting_, [](const Waiting& w) { return !w.news; });
}

void WordsQueue::finished()
{
    saying_ = false;
}

std::optional<std::filesystem::path> WordsQueue::takeNext()
{
    if (saying_)
        return std::nullopt;
    while (!waiting_.empty()) {
        const auto made = made_.find(waiting_.front().words);
        // Words at the front not made yet hold back everything behind them, so the order wanted is
        // kept.
        if (made == made_.end())
            return std::nullopt;
        waiting_.pop_front();
        // Words with no file cannot be made: they are popped and the loop tries the next.
        if (made->second) {
            saying_ = true;
            return made->second;
        }
    }
    return std::nullopt;
}

}  // namespace numorika
