#pragma once
// Owner<I>: a child panel's way back to the screen (or panel) that opened it, through the small interface
// that owner answers to and never its concrete type, so no two screens know each other both ways. It
// observes the owner: empty once the owner is destroyed.
#include "engine/Object.h"
#include "engine/Ref.h"

namespace ravude::ui {

template <class I>
class Owner {
public:
    Owner() = default;
    // T is the owner's type: an engine object (a component) that answers to I. Implicit, as a pointer is.
    template <class T>
    Owner(T* owner) {  // NOLINT
        Set(owner);
    }

    template <class T>
    void Set(T* owner) {
        object_ = static_cast<engine::Object*>(owner);
        iface_ = owner;
    }
    void Reset() {
        object_ = nullptr;
        iface_ = nullptr;
    }

    I* Get() const { return object_ ? iface_ : nullptr; }
    I* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    engine::Ref<engine::Object> object_;
    I* iface_ = nullptr;
};

}  // namespace ravude::ui
