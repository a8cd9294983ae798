#pragma once
// engine::Ref<T>: an observing reference to an engine object that reads as none once the object is
// destroyed. Store these, never raw pointers, across frames.
#include <memory>
#include <type_traits>

#include "engine/Object.h"

namespace engine {

struct RefAccess;

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}             // NOLINT
    Ref(T* target) { Reset(target); }  // NOLINT: implicit, like assigning a pointer
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) {  // NOLINT
        Reset(other.Get());
    }

    Ref& operator=(T* target) {
        Reset(target);
        return *this;
    }
    Ref& operator=(std::nullptr_t) {
        Reset(nullptr);
        return *this;
    }

    T* Get() const { return handle_ && handle_->object ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    operator T*() const { return Get(); }  // NOLINT

    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(const T* p) const { return Get() == p; }
    bool operator==(T* p) const { return Get() == p; }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }

    void Reset(T* target) {
        if (!target) {
            ptr_ = nullptr;
            handle_.reset();
            return;
        }
        // An engine type reaches its object without a lookup; an interface has to ask for it.
        const Object* obj;
        if constexpr (std::is_base_of_v<Object, T>)
            obj = target;
        else
            obj = dynamic_cast<const Object*>(target);
        ptr_ = target;
        handle_ = obj ? obj->Handle() : nullptr;
    }

    // Reflection access: set refuses an object that is not a T.
    RefAccess Access();

private:
    T* ptr_ = nullptr;
    std::shared_ptr<detail::Handle> handle_;
};

namespace detail {
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
}  // namespace detail

}  // namespace engine
