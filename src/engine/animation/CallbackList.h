#pragma once
// An ordered list of listeners for one notification (animation starts, completions, events, pose
// hooks). A listener added with a key replaces an earlier one with the same key, so a receiver that
// subscribes twice is still called once, and RemoveKey(key) takes it off again; listeners added
// without a key are removed by the id Add returns.
// Listeners may add or remove listeners while the list is being invoked: a removed one is not called
// again, an added one is first called by the next invocation.
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class CallbackList {
public:
    using Callback = std::function<void(Args...)>;

    // Returns the listener's id (never 0). An empty callback is ignored and returns 0.
    int Add(Callback callback, const void* key = nullptr) {
        if (!callback) return 0;
        if (key) RemoveKey(key);
        int id = nextId_++;
        items_.push_back(Item{id, key, std::make_shared<Callback>(std::move(callback)), false});
        return id;
    }
    bool Remove(int id) {
        for (auto& item : items_)
            if (item.id == id && !item.removed) {
                item.removed = true;
                anyRemoved_ = true;
                Compact();
                return true;
            }
        return false;
    }
    bool RemoveKey(const void* key) {
        if (!key) return false;
        bool found = false;
        for (auto& item : items_)
            if (item.key == key && !item.removed) {
                item.removed = true;
                anyRemoved_ = true;
                found = true;
            }
        Compact();
        return found;
    }
    void Clear() {
        for (auto& item : items_) item.removed = true;
        anyRemoved_ = !items_.empty();
        Compact();
    }
    size_t size() const {
        size_t n = 0;
        for (auto& item : items_) n += item.removed ? 0 : 1;
        return n;
    }
    bool empty() const { return size() == 0; }

    // Most lists, most of the time, have no listener (a pose hook no one steers): that answer is kept
    // inline in the caller, the call itself is not.
    void Invoke(Args... args) {
        if (!items_.empty()) InvokeAll(args...);
    }

private:
    void InvokeAll(Args... args) {
        ++depth_;
        size_t count = items_.size();  // listeners added during the call wait for the next one
        for (size_t i = 0; i < count; ++i) {
            if (items_[i].removed) continue;
            std::shared_ptr<Callback> fn = items_[i].fn;  // the vector may grow while it runs
            (*fn)(args...);
        }
        --depth_;
        Compact();
    }

    struct Item {
        int id;
        const void* key;
        std::shared_ptr<Callback> fn;
        bool removed;
    };
    void Compact() {
        if (depth_ > 0 || !anyRemoved_) return;
        std::erase_if(items_, [](const Item& item) { return item.removed; });
        anyRemoved_ = false;
    }

    std::vector<Item> items_;
    int nextId_ = 1;
    int depth_ = 0;
    bool anyRemoved_ = false;  // a listener marked removed waits to be erased
};

}  // namespace engine
