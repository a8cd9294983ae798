#pragma once
// A min-priority queue with float priorities. Items of equal priority leave in the order they were
// queued, so searches and request queues are deterministic.
#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <utility>
#include <vector>

namespace GridLib {

template <class T>
class PriorityQueue {
public:
    void Enqueue(T item, float priority) {
        heap_.push_back(Entry{priority, nextOrder_++, std::move(item)});
        std::push_heap(heap_.begin(), heap_.end(), Later);
    }

    // The item with the smallest priority (the earliest queued among equals).
    T Dequeue() {
        if (heap_.empty()) throw std::logic_error("PriorityQueue.Dequeue on an empty queue");
        std::pop_heap(heap_.begin(), heap_.end(), Later);
        T item = std::move(heap_.back().item);
        heap_.pop_back();
        return item;
    }

    const T& Peek() const {
        if (heap_.empty()) throw std::logic_error("PriorityQueue.Peek on an empty queue");
        return heap_.front().item;
    }
    float PeekPriority() const {
        if (heap_.empty()) throw std::logic_error("PriorityQueue.PeekPriority on an empty queue");
        return heap_.front().priority;
    }

    int Count() const { return static_cast<int>(heap_.size()); }
    bool Empty() const { return heap_.empty(); }
    void Clear() { heap_.clear(); }
    void Reserve(size_t n) { heap_.reserve(n); }

private:
    struct Entry {
        float priority;
        uint64_t order;
        T item;
    };
    // The heap keeps on top the entry that no other entry comes before.
    static bool Later(const Entry& a, const Entry& b) {
        if (a.priority != b.priority) return a.priority > b.priority;
        return a.order > b.order;
    }

    std::vector<Entry> heap_;
    uint64_t nextOrder_ = 0;
};

}  // namespace GridLib
