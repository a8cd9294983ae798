/*
 * Resets new panels to their opener's anchor and clears list parents; both functions accept a null
 * object and do nothing.
 */
#include "meta/campaign/ScreenPlacement.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransform.h"

namespace campaign {

void PlaceChild(engine::GameObject* child, engine::GameObject* parent) {
    if (!child) return;
    engine::Transform* t = child->transform();
    // Without a parent the child stays where it is in the tree, but is still reset and shown.
    if (parent) t->SetParent(parent->transform(), false);
    t->SetLocalScale({1, 1, 1});
    t->SetLocalPosition({0, 0, 0});
    if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) {
        rt->SetSizeDelta({0, 0});
        rt->SetAnchoredPosition({0, 0});
    }
    child->SetActive(true);
}

void DestroyChildren(engine::Transform* parent) {
    if (!parent) return;
    // Counting down keeps the indices still to visit valid if a child leaves the list.
    for (int i = parent->childCount() - 1; i >= 0; --i) {
        engine::GameObject* child = parent->GetChild(i)->gameObject();
        child->SetActive(false);
        engine::Destroy(child);
    }
}

}  // namespace campaign
