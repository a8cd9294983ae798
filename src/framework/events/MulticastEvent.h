#pragma once
// A multicast event of handlers with one signature, like a delegate field: Add appends, Remove drops the
// most recently added handler with the same receiver and method, Invoke calls the live handlers in the
// order added. An invocation walks the list that was current when it began.
#include <cstddef>
#include <memory>
#include <vector>

#include "framework/events/Callback.h"

namespace BrackwynGames::EventSystem {

template <class... Args>
class MulticastEvent {
public:
    void Add(Callback<Args...> handler) {
        auto next = std::make_shared<List>();
        if (list_) {
            next->reserve(list_->size() + 1);
            for (const auto& h : *list_)
                if (h.IsAlive()) next->push_back(h);
        }
        next->push_back(std::move(handler));
        list_ = std::move(next);
    }

    void Remove(const Callback<Args...>& handler) {
        if (!list_) return;
        auto next = std::make_shared<List>();
        next->reserve(list_->size());
        for (const auto& h : *list_)
            if (h.IsAlive()) next->push_back(h);
        for (size_t i = next->size(); i-- > 0;)
            if ((*next)[i] == handler) {
                next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        list_ = next->empty() ? nullptr : std::move(next);
    }

    void Invoke(const std::remove_reference_t<Args>&... args) const {
        std::shared_ptr<const List> keep = list_;
        if (!keep) return;
        for (const auto& h : *keep) h.Invoke(args...);
    }

    void Clear() { list_.reset(); }
    size_t Count() const { return list_ ? list_->size() : 0; }
    bool Empty() const { return Count() == 0; }

private:
    using List = std::vector<Callback<Args...>>;
    std::shared_ptr<const List> list_;
};

}  // namespace BrackwynGames::EventSystem
