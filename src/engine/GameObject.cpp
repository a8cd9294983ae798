/*
 * Keeps an object's components, its cached activity in the hierarchy and the searches over its
 * tree. The transform sits in slot 0 of the component list from construction on, and replacing it
 * rewires the parent, the children and the pointer cached in each component. Activity is worked
 * out from the object's own flag and its parent's cached result, and the engine is told only when
 * the outcome changes. The searches take a predicate and walk the transform links up or down.
 */
#include "engine/GameObject.h"

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Reflection.h"

namespace engine {

// The first transform is wired by hand because AttachComponent expects an existing one to replace.
// activeInHierarchy_ stays false until RefreshActiveInHierarchy runs.
GameObject::GameObject(Engine& engine, std::string name, bool isTemplate)
    : engine_(&engine), name_(std::move(name)), isTemplate_(isTemplate) {
    auto t = std::make_unique<Transform>();
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->Changed();
    transform_ = t.get();
    components_.push_back(std::move(t));
    ++makeupChanges_;
}

uint64_t GameObject::layerChanges_ = 0;
uint64_t GameObject::makeupChanges_ = 0;

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_->children()) c->gameObject()->SetLayerRecursively(layer);
}

// Under an inactive parent this changes only activeSelf_; the activity in the hierarchy stays
// false and the engine hears nothing.
void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    transform_->OnHierarchyChanged();
    RefreshActiveInHierarchy();
}

// The mark goes on the root because survivesSceneLoad reads only the current root: marking a child
// keeps its whole tree.
void GameObject::DontDestroyOnLoad() {
    GameObject* root = transform_->root()->gameObject();
    root->dontDestroyOnLoad_ = true;
}

bool GameObject::survivesSceneLoad() const {
    const Transform* t = transform_;
    while (t->parent()) t = t->parent();
    return t->gameObject()->dontDestroyOnLoad_;
}

void GameObject::RefreshActiveInHierarchy() {
    if (underConstruction_) return;  // hooks wait for the end of construction
    // The parent's cached flag is read, not recomputed, so the parent has to be refreshed before
    // its children.
    bool parentActive = transform_->parent() ? transform_->parent()->gameObject()->activeInHierarchy_ : true;
    bool now = activeSelf_ && parentActive && !isTemplate_ && !destroyRequested_;
    if (now == activeInHierarchy_) return;
    // Stored before the engine is called, so code run by that call already sees the new state.
    activeInHierarchy_ = now;
    ++makeupChanges_;
    if (now)
        engine_->ObjectActivated(*this);
    else
        engine_->ObjectDeactivated(*this);
}

Component* GameObject::AddComponentByName(const std::string& typeName) {
    const TypeInfo* info = TypeRegistry::Instance().Find(typeName);
    if (!info || !info->isComponent) return nullptr;
    std::unique_ptr<Object> obj = info->create();
    auto* c = dynamic_cast<Component*>(obj.get());
    if (!c) return nullptr;
    // Ownership is let go only after the cast succeeded; on the failed path above, obj still frees
    // the object.
    obj.release();
    AttachComponent(std::unique_ptr<Component>(c));
    return c;
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->gameObject_ = this;
    raw->transform_ = transform_;
    // The new transform takes the old one's place among its siblings, which keeps the child order,
    // and inherits its children and local values.
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        // A special transform (a rect transform) takes the place of the plain one.
        Transform* old = transform_;
        t->parent_ = old->parent_;
        if (old->parent_) {
            auto& sib = old->parent_->children_;
            for (auto& s : sib)
                if (s == old) s = t;
        }
        t->children_ = old->children_;
        for (Transform* ch : t->children_) ch->parent_ = t;
        t->localPosition_ = old->localPosition_;
        t->localRotation_ = old->localRotation_;
        t->localScale_ = old->localScale_;
        t->Changed();
        for (Transform* ch : t->children_) ch->Changed();
        // The old transform gives up its links before the assignment to slot 0 destroys it.
        // Pointers to it kept elsewhere dangle from then on.
        old->parent_ = nullptr;
        old->children_.clear();
        transform_ = t;
        components_[0] = std::move(c);
        for (auto& own : components_) own->transform_ = t;
        ++componentsRevision_;
        ++makeupChanges_;
        return;
    }
    components_.push_back(std::move(c));
    ++componentsRevision_;
    ++makeupChanges_;
    if (!isTemplate_) engine_->RegisterComponent(*this, *raw);
}

Component* GameObject::FindOwn(const Match& m) const {
    for (auto& c : components_)
        if (m(c.get())) return c.get();
    return nullptr;
}

Component* GameObject::FindInChildren(bool includeInactive, const Match& m) const {
    // A template is exempt because its activeInHierarchy_ is never set true; within one, the
    // activeSelf_ test on each child does the skipping.
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (Component* c = FindOwn(m)) return c;
    for (Transform* child : transform_->children()) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeSelf_) continue;
        if (Component* c = go->FindInChildren(includeInactive, m)) return c;
    }
    return nullptr;
}

Component* GameObject::FindInParents(bool includeInactive, const Match& m) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        GameObject* go = t->gameObject();
        // An inactive object is passed over without ending the walk, so a switched-off child can
        // still find a component on its active parent.
        if (!includeInactive && !go->activeInHierarchy_ && !go->isTemplate_) continue;
        if (Component* c = go->FindOwn(m)) return c;
    }
    return nullptr;
}

void GameObject::CollectInto(std::vector<Component*>& out, bool children, bool includeInactive,
                             const Match& m) const {
    // Activity matters only when children are searched: a plain own-component query also returns
    // the components of an inactive object.
    if (children && !includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (auto& c : components_)
        if (m(c.get())) out.push_back(c.get());
    if (!children) return;
    for (Transform* child : transform_->children()) {
        GameObject* go = child->gameObject();
        if (!includeInactive && !go->activeSelf_) continue;
        go->CollectInto(out, true, includeInactive, m);
    }
}

}  // namespace engine
