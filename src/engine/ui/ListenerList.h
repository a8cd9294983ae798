#pragma once
// The run-time listeners of a widget event (a click, a value change). Listeners run in the order they
// were added. One removed while the event runs is not called any more; one added while it runs is
// called from the next time on. A listener bound to an engine object (its receiver or owner) is
// dropped once that object is destroyed, so a screen that went away is never called.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Object.h"

namespace engine {

template <class... Args>
class ListenerList {
public:
    using Callback = std::function<void(Args...)>;

    // A free listener; returns an id for RemoveListener.
    int AddListener(Callback callback) { return Push(std::move(callback), nullptr, {}, nullptr); }

    // A listener that lives as long as owner (an engine object) does.
    int AddListener(const Object* owner, Callback callback) {
        return Push(std::move(callback), owner, {}, owner ? owner->Handle() : nullptr);
    }

    // A method of a receiver; removed again by the same receiver and method.
    template <class T, class R, class... P>
    int AddListener(T* receiver, R (T::*method)(P...)) {
        std::shared_ptr<detail::Handle> handle;
        if constexpr (std::is_base_of_v<Object, T>) handle = receiver ? receiver->Handle() : nullptr;
        return Push([receiver, method](Args... args) { (receiver->*method)(args...); }, receiver,
                    MethodKey(method), std::move(handle));
    }

    void RemoveListener(int id) {
        Erase([id](const Entry& e) { return e.id == id; });
    }
    template <class T, class R, class... P>
    void RemoveListener(T* receiver, R (T::*method)(P...)) {
        std::string key = MethodKey(method);
        const void* r = receiver;
        Erase([&](const Entry& e) { return e.receiver == r && e.method == key; });
    }
    void RemoveAllListeners() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    size_t listenerCount() const {
        size_t n = 0;
        for (auto& e : entries_)
            if (!e->removed && (!e->bound || (e->handle && e->handle->object))) ++n;
        return n;
    }

    void Invoke(Args... args) {
        std::vector<std::shared_ptr<Entry>> snapshot = entries_;
        bool dead = false;
        for (auto& e : snapshot) {
            if (e->removed) continue;
            if (e->bound && !(e->handle && e->handle->object)) {
                e->removed = dead = true;
                continue;
            }
            e->callback(args...);
        }
        if (dead) Erase([](const Entry& e) { return e.removed; });
    }

private:
    struct Entry {
        int id = 0;
        Callback callback;
        const void* receiver = nullptr;
        std::string method;
        std::shared_ptr<detail::Handle> handle;
        bool bound = false;
        bool removed = false;
    };

    template <class M>
    static std::string MethodKey(M method) {
        std::string key(sizeof(M), '\0');
        std::memcpy(key.data(), &method, sizeof(M));
        return key;
    }

    int Push(Callback callback, const void* receiver, std::string method,
             std::shared_ptr<detail::Handle> handle) {
        auto e = std::make_shared<Entry>();
        e->id = nextId_++;
        e->callback = std::move(callback);
        e->receiver = receiver;
        e->method = std::move(method);
        e->bound = handle != nullptr;
        e->handle = std::move(handle);
        entries_.push_back(std::move(e));
        return entries_.back()->id;
    }

    template <class Pred>
    void Erase(Pred pred) {
        for (auto it = entries_.begin(); it != entries_.end();) {
            if (pred(**it)) {
                (*it)->removed = true;
                it = entries_.erase(it);
            } else {
                ++it;
            }
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
    int nextId_ = 1;
};

}  // namespace engine
