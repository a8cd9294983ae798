#pragma once
// What a component is to the per-frame walks (drawing the world and the UI, the pointer raycast), worked
// out once per class instead of by casts on every component every frame. UiEvents keeps one cache per
// engine.
#include <typeinfo>
#include <unordered_map>

namespace engine {

class Component;

class UiTraitCache {
public:
    enum : unsigned {
        kBehaviour = 1u << 0,
        kScreenDrawable = 1u << 1,
        kRaycastTarget = 1u << 2,
        kRectMask = 1u << 3,
        kCanvasGroup = 1u << 4,
        kWorldDrawable = 1u << 5,
    };

    unsigned Of(const Component* c);
    bool Is(const Component* c, unsigned trait) { return (Of(c) & trait) != 0; }
    // Active and enabled (a behaviour), or on an active object (any other component).
    bool Live(const Component* c);

private:
    // By the class's type_info: what a class is never changes.
    std::unordered_map<const std::type_info*, unsigned> byClass_;
};

}  // namespace engine
