/*
 * Keeps every item in a container that the pool owns, and maps the items now out to their
 * containers. GetItem looks for a free container, or makes one, and enters it in the map;
 * ReleaseItem finds it there and takes it out again. Items must therefore be copyable and
 * hashable, and must keep the same hash and equality while they are out.
 */
#pragma once
// A pool of items made by a factory, handed out round-robin (the search starts just after the slot
// handed out last) and taken back. It only grows: when every item is out, a new one is made.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include <fmt/format.h>

#include "engine/Log.h"
#include "framework/pooling/ObjectPoolContainer.h"

namespace BrackwynGames::Pooling {

template <class T, class Hash = std::hash<T>, class Eq = std::equal_to<T>>
class ObjectPool {
public:
    // A size of zero or less starts the pool empty, and the first GetItem then makes an item.
    ObjectPool(std::function<T()> factoryFunc, int initialSize) : factoryFunc_(std::move(factoryFunc)) {
        for (int i = 0; i < initialSize; ++i) CreateContainer();
    }

    T GetItem() {
        ObjectPoolContainer<T>* container = nullptr;
        const int count = Count();
        for (int i = 0; i < count; ++i) {
            // The index moves before the test, so a new pool of three hands out slots 1, 2, 0. If
            // all three are out, the loop ends where it began and slot 3 is added without moving
            // the index.
            ++lastIndex_;
            if (lastIndex_ > count - 1) lastIndex_ = 0;
            if (list_[static_cast<size_t>(lastIndex_)]->Used) continue;
            container = list_[static_cast<size_t>(lastIndex_)].get();
            break;
        }
        if (!container) container = CreateContainer();
        container->Consume();
        // The factory must make items that differ under Eq: an equal one would overwrite the entry
        // of the item already out.
        lookup_[container->Item] = container;
        return container->Item;
    }

    void ReleaseItem(const T& item) {
        auto it = lookup_.find(item);
        // Releasing an item twice also ends here, since the first release removed its entry; the
        // pool is left unchanged.
        if (it == lookup_.end()) {
            engine::Log::Warning("This object pool does not contain the item provided: {}", Describe(item));
            return;
        }
        it->second->Release();
        lookup_.erase(it);
    }

    int Count() const { return static_cast<int>(list_.size()); }
    int CountUsedItems() const { return static_cast<int>(lookup_.size()); }
    // Every item the pool made, in creation order.
    std::vector<T> Items() const {
        std::vector<T> out;
        out.reserve(list_.size());
        for (auto& c : list_) out.push_back(c->Item);
        return out;
    }

private:
    ObjectPoolContainer<T>* CreateContainer() {
        auto c = std::make_unique<ObjectPoolContainer<T>>();
        c->Item = factoryFunc_();
        // The factory runs first, so if it throws, the list is unchanged.
        list_.push_back(std::move(c));
        return list_.back().get();
    }
    static std::string Describe(const T& item) {
        if constexpr (requires { item.ToString(); })
            return item.ToString();
        else if constexpr (fmt::is_formattable<T>::value)
            return fmt::format("{}", item);
        else
            return "(item)";
    }

    // Held by pointer so that containers keep their address when the vector grows; lookup_ points
    // at them.
    std::vector<std::unique_ptr<ObjectPoolContainer<T>>> list_;
    std::unordered_map<T, ObjectPoolContainer<T>*, Hash, Eq> lookup_;
    std::function<T()> factoryFunc_;
    int lastIndex_ = 0;
};

}  // namespace BrackwynGames::Pooling
