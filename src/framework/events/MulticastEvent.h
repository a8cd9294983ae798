#pragma once
// A multicast event of handlers with one signature, like a delegate field: Add appends, Remove drops the
// most recently added handler with the same receiver and method, Invoke calls the live handlers in the
// order added. An invocation walks the list that was current when it began (a list no invocation walks
// is changed in place).
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/events/Callback.h"

namespace BrackwynGames::EventSystem {

template <class... Args>
class MulticastEvent {
public:
    void Add(Callback<Args...> handler) {
        if (list_ && list_.use_count() == 1) {
            List& list = const_cast<List&>(*list_);  // made as a List by this class
            detail::DropDeadBeforeAdding(list, handler, shape_);
            list.push_back(std::move(handler));
            return;
        }
        auto next = std::make_shared<List>();
        if (list_) {
            next->reserve(list_->size() + 1);
            shape_ = detail::CopyLiveBeforeAdding(*list_, shape_, *next, handler);
        }
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }

    // Dead handlers, and one removed from before the end, stay in the list as dead ones until the next
    // Add: a crowd that unsubscribes one by one in the order it subscribed would otherwise cost the
    // square of its size. The list goes once no live handler is left.
    void Remove(const Callback<Args...>& handler) {
        if (!list_) return;
        if (list_.use_count() == 1) {
            List& list = const_cast<List&>(*list_);
            if (!detail::RemoveLatest(list, handler, shape_)) Clear();
            return;
        }
        auto next = std::make_shared<List>(*list_);
        if (detail::RemoveLatest(*next, handler, shape_))
            list_ = std::move(next);
        else
            Clear();
    }

    void Invoke(const std::remove_reference_t<Args>&... args) const {
        std::shared_ptr<const List> keep = list_;
        if (!keep) return;
        for (const auto& h : *keep) h.Invoke(args...);
    }

    void Clear() {
        list_.reset();
        shape_ = {};
    }
    // Counts dead and removed handlers too until the next Add.
    size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    using List = std::vector<Callback<Args...>>;
    std::shared_ptr<const List> list_;
    detail::HandlerListShape shape_;  // of list_, for removals
};

}  // namespace BrackwynGames::EventSystem
