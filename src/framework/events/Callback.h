#pragma once
// A handler bound to one receiver and one of its methods (or to a free function). Two handlers are
// equal when they have the same handler type, receiver and method, so a listener removes the handler it
// added by building a fresh one from the same receiver and method. A receiver is either an engine object
// or held by a std::shared_ptr; once it is destroyed the handler is dead and is never called.
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"
#include "framework/util/TypeName.h"

namespace BrackwynGames::EventSystem {

namespace detail {

// Who a handler is bound to, and whether that receiver still lives.
struct ReceiverIdentity {
    const void* address = nullptr;                   // most-derived address; none for free functions
    std::shared_ptr<engine::detail::Handle> handle;  // engine objects: cleared at destruction
    std::weak_ptr<const void> owner;                 // shared_ptr receivers
    bool owned = false;

    bool Alive() const {
        if (handle) return handle->object != nullptr;
        if (owned) return !owner.expired();
        return true;  // free functions
    }
    bool SameAs(const ReceiverIdentity& o) const {
        if (address != o.address || handle != o.handle || owned != o.owned) return false;
        return !owned || (!owner.owner_before(o.owner) && !o.owner.owner_before(owner));
    }
};

template <class R>
const void* MostDerived(R* r) {
    if constexpr (std::is_polymorphic_v<R>)
        return dynamic_cast<const void*>(r);
    else
        return static_cast<const void*>(r);
}

std::string HandlerTypeName(std::initializer_list<std::string> argumentNames);

// What is known of a handler list that lets a removal skip most of it: every slot before `front` is
// empty, and with `unique` no two of its handlers are equal (a handler then has at most one match, which
// is the latest). As made, the shape of an empty list.
struct HandlerListShape {
    size_t front = 0;
    bool unique = true;
};

// Drops the dead (and emptied) handlers of the list before `handler` is added to its end, keeping the
// shape. A list that has no dead handlers left has no empty front.
template <class H>
void DropDeadBeforeAdding(std::vector<H>& list, const H& handler, HandlerListShape& shape) {
    bool twice = false;
    std::erase_if(list, [&](const H& h) {
        if (!h.IsAlive()) return true;
        if (shape.unique && h == handler) twice = true;
        return false;
    });
    shape = {0, shape.unique && !twice};
}

// The live handlers of `from` copied to the end of `to`, as `handler` is about to be added after them,
// with the shape of `to` then.
template <class H>
HandlerListShape CopyLiveBeforeAdding(const std::vector<H>& from, const HandlerListShape& shape,
                                      std::vector<H>& to, const H& handler) {
    bool twice = false;
    for (const H& h : from)
        if (h.IsAlive()) {
            if (shape.unique && h == handler) twice = true;
            to.push_back(h);
        }
    return {0, shape.unique && !twice};
}

// Removes the most recently added handler equal to the one given (one that is not there changes nothing)
// and tells whether a live handler is left. Dead handlers stay where they are: reading every receiver at
// each removal makes a whole crowd that unsubscribes one by one cost the square of its size, and a dead
// handler is never called anyway. For the same reason a removed handler that is not the last one is
// emptied in place (a dead handler like the others) rather than erased, which would move every handler
// behind it. A crowd unsubscribes in the order it subscribed, from the front of the list: with the shape
// of a list of unique handlers the search runs from both ends at once, and the emptied front is skipped.
template <class H>
bool RemoveLatest(std::vector<H>& list, const H& handler, HandlerListShape& shape) {
    const size_t front = handler ? std::min(shape.front, list.size()) : 0;
    size_t found = list.size();
    if (shape.unique && handler) {
        for (size_t lo = front, hi = list.size(); lo < hi;) {
            if (list[--hi] == handler) {
                found = hi;
                break;
            }
            if (lo < hi && list[lo] == handler) {
                found = lo;
                break;
            }
            ++lo;
        }
    } else {
        for (size_t i = list.size(); i-- > front;)
            if (list[i] == handler) {
                found = i;
                break;
            }
    }
    if (found + 1 == list.size())
        list.pop_back();
    else if (found < list.size())
        list[found] = H();
    shape.front = std::min(front, list.size());
    while (shape.front < list.size() && !list[shape.front]) ++shape.front;
    // The latest handlers are the likeliest to live.
    for (size_t i = list.size(); i-- > shape.front;)
        if (list[i].IsAlive()) return true;
    return false;
}

}  // namespace detail

template <class... Args>
class Callback {
public:
    Callback() = default;

    // A method of an engine object (component, asset, ...).
    template <class R, class M>
    requires std::is_member_function_pointer_v<M> Callback(R* receiver, M method) {
        static_assert(std::is_base_of_v<engine::Object, std::remove_const_t<R>>,
                      "a raw receiver must be an engine::Object; hold other receivers in a std::shared_ptr");
        receiver_.address = receiver ? detail::MostDerived(receiver) : nullptr;
        if (receiver) receiver_.handle = receiver->Handle();
        StoreMethod(method);
        target_ = receiver;
        call_ = &CallMethod<R, M>;
    }

    // A method of an object held by a shared_ptr: the handler keeps only a weak reference.
    template <class R, class M>
    requires std::is_member_function_pointer_v<M> Callback(const std::shared_ptr<R>& receiver, M method) {
        receiver_.address = receiver ? detail::MostDerived(receiver.get()) : nullptr;
        receiver_.owner = std::shared_ptr<const void>(receiver);
        receiver_.owned = true;
        StoreMethod(method);
        target_ = receiver.get();
        call_ = &CallMethod<R, M>;
    }

    // A free or static function.
    template <class F>
    requires std::is_function_v<F> Callback(
        F* function) {  // NOLINT: implicit, like a delegate made from a method group
        StoreMethod(function);
        call_ = &CallFunction<F>;
    }

    explicit operator bool() const { return call_ != nullptr; }
    // False once the receiver was destroyed (or for an empty handler).
    bool IsAlive() const { return call_ != nullptr && receiver_.Alive(); }
    // Calls the handler; a dead or empty handler does nothing.
    void Invoke(const std::remove_reference_t<Args>&... args) const {
        if (IsAlive()) call_(target_, method_.data(), args...);
    }
    void operator()(const std::remove_reference_t<Args>&... args) const { Invoke(args...); }

    bool operator==(const Callback& o) const {
        // The receiver's address first: it tells most handlers of a list apart at once.
        return receiver_.address == o.receiver_.address && methodSize_ == o.methodSize_ &&
               *methodType_ == *o.methodType_ &&
               std::memcmp(method_.data(), o.method_.data(), methodSize_) == 0 &&
               receiver_.SameAs(o.receiver_);
    }

    // "Callback<int, float>": the handler type as the bus reports it.
    static std::string TypeName() { return detail::HandlerTypeName({Util::TypeName::Full(typeid(Args))...}); }

private:
    // The handler is called through a plain function made for its receiver's type and method, which reads
    // the method back from method_: a handler holds no heap block of its own, so the crowds that subscribe
    // and unsubscribe at every spawn and teardown allocate nothing for it.
    using Call = void (*)(const void* target, const unsigned char* method, Args... args);
    template <class R, class M>
    static void CallMethod(const void* target, const unsigned char* method, Args... args) {
        M m;
        std::memcpy(&m, method, sizeof(M));
        std::invoke(m, static_cast<R*>(const_cast<void*>(target)), std::forward<Args>(args)...);
    }
    template <class F>
    static void CallFunction(const void*, const unsigned char* method, Args... args) {
        F* function;
        std::memcpy(&function, method, sizeof(F*));
        function(std::forward<Args>(args)...);
    }
    template <class M>
    void StoreMethod(M method) {
        static_assert(sizeof(M) <= sizeof(method_), "method pointer too large");
        std::memcpy(method_.data(), &method, sizeof(M));
        methodSize_ = sizeof(M);
        methodType_ = &typeid(M);
    }

    detail::ReceiverIdentity receiver_;
    std::array<unsigned char, 32> method_{};
    size_t methodSize_ = 0;
    const std::type_info* methodType_ = &typeid(void);
    const void* target_ = nullptr;  // the receiver, for the method's call
    Call call_ = nullptr;
};

}  // namespace BrackwynGames::EventSystem
