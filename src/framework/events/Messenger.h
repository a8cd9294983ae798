#pragma once
// The typed battle event bus. A short text key maps to handlers of exactly one signature (no argument up
// to five); Broadcast calls them at once, in the order they were added. The table is process-wide and
// never cleared between scenes, so every listener removes the handlers it added.
//
// Handler lists are immutable while a broadcast walks them: adding or removing then stores a new list (and
// changes a list no broadcast holds in place), and a broadcast walks the list that was stored when it began
// (a handler removed during it is still reached, one added during it is first called by the next broadcast).
// A handler whose receiver was destroyed is never called; add drops such handlers from the list it stores,
// remove leaves them but drops a key that has no live handler left.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/events/BroadcastException.h"
#include "framework/events/Callback.h"
#include "framework/events/ListenerException.h"

namespace BrackwynGames::EventSystem {

namespace detail {
// One key of the bus: the signature of its handlers and their current (immutable) list.
struct MessengerEntry {
    std::type_index signature;
    std::string signatureName;
    std::shared_ptr<const void> handlers;  // const std::vector<Callback<...>>
    size_t (*liveCount)(const void* handlers);
    size_t count = 0;
    HandlerListShape shape;  // of the stored list, for removals
};
}  // namespace detail

class Messenger {
public:
    template <class... A>
    static void AddListener(std::string_view key, Callback<A...> handler) {
        using List = std::vector<Callback<A...>>;
        const std::type_index signature(typeid(Callback<A...>));
        if (Entry* e = FindMutable(key); e && e->signature == signature && e->handlers.use_count() == 1) {
            List& list = *static_cast<List*>(const_cast<void*>(e->handlers.get()));  // stored as a List
            detail::DropDeadBeforeAdding(list, handler, e->shape);
            list.push_back(std::move(handler));
            e->count = list.size();
            return;
        }
        auto next = std::make_shared<List>();
        detail::HandlerListShape shape;
        if (const Entry* e = Find(key)) {
            if (e->signature != signature) {
                if (e->liveCount(e->handlers.get()) > 0)
                    throw ListenerException(
                        AddMismatchText(key, e->signatureName, Callback<A...>::TypeName()));
            } else {
                const List& old = *static_cast<const List*>(e->handlers.get());
                next->reserve(old.size() + 1);
                shape = detail::CopyLiveBeforeAdding(old, e->shape, *next, handler);
            }
        }
        next->push_back(std::move(handler));
        const size_t count = next->size();
        Store(key, Entry{signature, Callback<A...>::TypeName(), std::shared_ptr<const void>(std::move(next)),
                         &LiveCount<A...>, count, shape});
    }

    template <class... A>
    static void RemoveListener(std::string_view key, const Callback<A...>& handler) {
        using List = std::vector<Callback<A...>>;
        const Entry* e = Find(key);
        if (!e) throw ListenerException(RemoveUnknownText(key));
        if (!e->handlers) throw ListenerException(RemoveNullText(key));
        if (e->signature != std::type_index(typeid(Callback<A...>)))
            throw ListenerException(RemoveMismatchText(key, e->signatureName, Callback<A...>::TypeName()));
        // A key left with no live handler goes, so that it may take another signature.
        if (e->handlers.use_count() == 1) {
            auto* stored = const_cast<Entry*>(e);
            List& list = *static_cast<List*>(const_cast<void*>(e->handlers.get()));
            if (!detail::RemoveLatest(list, handler, stored->shape))
                Erase(key);
            else
                stored->count = list.size();
            return;
        }
        auto next = std::make_shared<List>(*static_cast<const List*>(e->handlers.get()));
        detail::HandlerListShape shape = e->shape;
        if (!detail::RemoveLatest(*next, handler, shape)) {
            Erase(key);
            return;
        }
        const size_t count = next->size();
        Store(key, Entry{e->signature, e->signatureName, std::shared_ptr<const void>(std::move(next)),
                         e->liveCount, count, shape});
    }

    // Calls every live handler of the key with the arguments; a key nobody listens to is ignored.
    template <class... A>
    static void Broadcast(std::string_view key, const A&... args) {
        const Entry* e = Find(key);
        if (!e) return;
        if (e->signature != std::type_index(typeid(Callback<A...>)) || !e->handlers)
            throw BroadcastException(BroadcastMismatchText(key));
        std::shared_ptr<const void> keep = e->handlers;  // survives a replacement during the walk
        const auto& list = *static_cast<const std::vector<Callback<A...>>*>(keep.get());
        for (const auto& h : list) h.Invoke(args...);
    }

    // Keys exempt from Cleanup.
    static void MarkAsPermanent(std::string_view key);
    // Removes every key that is not permanent.
    static void Cleanup();

    static bool HasKey(std::string_view key) { return Find(key) != nullptr; }
    // Handlers stored under the key, dead and removed ones included until the next add.
    static size_t HandlerCount(std::string_view key);

private:
    using Entry = detail::MessengerEntry;

    template <class... A>
    static size_t LiveCount(const void* handlers) {
        size_t n = 0;
        for (const auto& h : *static_cast<const std::vector<Callback<A...>>*>(handlers))
            n += h.IsAlive() ? 1 : 0;
        return n;
    }

    static const Entry* Find(std::string_view key);
    static Entry* FindMutable(std::string_view key) { return const_cast<Entry*>(Find(key)); }
    static void Store(std::string_view key, Entry entry);
    static void Erase(std::string_view key);
    static std::string AddMismatchText(std::string_view key, const std::string& stored,
                                       const std::string& added);
    static std::string RemoveUnknownText(std::string_view key);
    static std::string RemoveNullText(std::string_view key);
    static std::string RemoveMismatchText(std::string_view key, const std::string& stored,
                                          const std::string& removed);
    static std::string BroadcastMismatchText(std::string_view key);
};

}  // namespace BrackwynGames::EventSystem
