#pragma once
// What a component is to the per-frame walks (drawing the world and the UI, the pointer raycast), worked
// out once per class instead of by casts on every component every frame. UiEvents keeps one cache per
// engine.
#include <array>
#include <cstdint>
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
    // The same, with the component's traits (from Of) at hand.
    static bool Live(const Component* c, unsigned traits);

private:
    // By the class's type_info: what a class is never changes.
    std::unordered_map<const std::type_info*, unsigned> byClass_;
    // The classes met last, by their type_info's address: a walk meets a few classes over and over, and
    // finds them here without the map's hashing.
    struct Recent {
        const std::type_info* type = nullptr;
        unsigned traits = 0;
    };
    std::array<Recent, 64> recent_{};
};

}  // namespace engine
