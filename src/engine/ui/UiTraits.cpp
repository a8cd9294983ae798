/*
 * Works out once per class, by dynamic_cast, which roles a component has, and keeps them as a bit
 * set. Of looks in the small recent table, then in the map, and only then casts.
 */
#include "engine/ui/UiTraits.h"

#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectMask.h"

namespace engine {

unsigned UiTraitCache::Of(const Component* c) {
    const std::type_info* type = &typeid(*c);
    // Alignment makes the low address bits mostly alike, so they are shifted off. Classes sharing
    // a slot evict each other, but the map keeps both.
    Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(type) >> 4) % recent_.size()];
    if (recent.type == type) return recent.traits;
    auto it = byClass_.find(type);
    if (it != byClass_.end()) {
        recent = {type, it->second};
        return it->second;
    }
    auto* p = const_cast<Component*>(c);
    unsigned t = 0;
    if (dynamic_cast<Behaviour*>(p)) t |= kBehaviour;
    if (dynamic_cast<IScreenDrawable*>(p)) t |= kScreenDrawable;
    if (dynamic_cast<IRaycastTarget*>(p)) t |= kRaycastTarget;
    if (dynamic_cast<RectMask*>(p)) t |= kRectMask;
    if (dynamic_cast<CanvasGroup*>(p)) t |= kCanvasGroup;
    if (dynamic_cast<IWorldDrawable*>(p)) t |= kWorldDrawable;
    byClass_.emplace(type, t);
    recent = {type, t};
    return t;
}

bool UiTraitCache::Live(const Component* c) {
    return Live(c, Of(c));
}

bool UiTraitCache::Live(const Component* c, unsigned traits) {
    // The cast is unchecked: the traits must come from this same component.
    if (traits & kBehaviour) return static_cast<const Behaviour*>(c)->isActiveAndEnabled();
    return c->gameObject()->activeInHierarchy();
}

}  // namespace engine
