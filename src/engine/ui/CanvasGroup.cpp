#include "engine/ui/CanvasGroup.h"

#include <typeinfo>

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace engine {

namespace {
// Calls visit on each enabled group from the object up, stopping after one that ignores its parents.
template <class F>
void ForEachGroup(const GameObject* object, F&& visit) {
    for (Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        bool stop = false;
        for (auto& c : t->gameObject()->components()) {
            // An exact class check: far cheaper than a cast on every component of every ancestor.
            if (typeid(*c) != typeid(CanvasGroup)) continue;
            auto* g = static_cast<CanvasGroup*>(c.get());
            if (!g->enabled()) continue;
            visit(*g);
            stop = stop || g->ignoreParentGroups();
        }
        if (stop) return;
    }
}
}  // namespace

float CanvasGroup::AlphaOf(const GameObject* object) {
    float a = 1;
    ForEachGroup(object, [&](CanvasGroup& g) { a *= g.alpha(); });
    return a;
}

bool CanvasGroup::InteractableOf(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](CanvasGroup& g) { ok = ok && g.interactable(); });
    return ok;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](CanvasGroup& g) { ok = ok && g.blocksRaycasts(); });
    return ok;
}

void CanvasGroup::Fields(FieldVisitor& f) {
    f("alpha", alpha_);
    f("interactable", interactable_);
    f("blocksRaycasts", blocksRaycasts_);
    f("ignoreParentGroups", ignoreParentGroups_);
}

}  // namespace engine

ENGINE_COMPONENT(engine::CanvasGroup);
