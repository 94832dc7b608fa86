#pragma once
// A priority queue that serves the highest priority first and, within one
// priority, the elements in the order they went in (stable).
#include <cstdint>
#include <deque>
#include <iterator>
#include <map>
#include <stdexcept>
#include <utility>

namespace KVT {

template <typename TElement, typename TPriority>
class KVTPriorityQueue {
public:
    std::int32_t count() const { return count_; }
    bool isEmpty() const { return count_ == 0; }

    void Enqueue(TElement item, const TPriority& priority) {
        queues_[priority].push_back(std::move(item));
        ++count_;
    }

    // Throws std::logic_error "PriorityQueue is empty." when there is nothing.
    TElement Dequeue() {
        auto top = TopQueue();
        TElement item = std::move(top->second.front());
        top->second.pop_front();
        // A priority is a key only while its queue holds elements.
        if (top->second.empty()) queues_.erase(top);
        --count_;
        return item;
    }

    const TElement& Peek() const {
        ThrowIfEmpty();
        return std::prev(queues_.end())->second.front();
    }

private:
    // The queue of the greatest priority present: the last key of the ordered map.
    typename std::map<TPriority, std::deque<TElement>>::iterator TopQueue() {
        ThrowIfEmpty();
        return std::prev(queues_.end());
    }
    void ThrowIfEmpty() const {
        if (count_ == 0) throw std::logic_error("PriorityQueue is empty.");
    }

    std::map<TPriority, std::deque<TElement>> queues_;
    std::int32_t count_ = 0;
};

}  // namespace KVT
