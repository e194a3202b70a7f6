// Answers kept for questions asked again: a window sets the same texts at
// many sizes while it looks for the one that fits, and a board shows, names
// and fits the same faces at every turn.
#pragma once

#include <QHash>

namespace numorika {

// Keeps up to capacity answers, each worked out once; when full, it starts
// afresh rather than grow with every text a long game shows. The windows
// live on one thread: it is not for sharing between threads.
template <typename Key, typename Value>
class BoundedMemo {
public:
    explicit BoundedMemo(qsizetype capacity) : capacity_(capacity) {}

    // The answer for key, from answer() the first time it is asked.
    template <typename Answer>
    Value get(const Key& key, Answer answer)
    {
        if (const auto found = kept_.constFind(key); found != kept_.cend())
            return *found;
        if (kept_.size() >= capacity_)
            kept_.clear();
        return *kept_.insert(key, answer());
    }

private:
    qsizetype capacity_;
    QHash<Key, Value> kept_;
};

}  // namespace numorika
