#pragma once
// A scene object: name, tag, layer, active flag, one Transform and its components.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/Component.h"
#include "engine/Transform.h"

namespace engine {

class Engine;

class GameObject final : public Object {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    bool CompareTag(const std::string& t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void SetLayer(int layer) {
        if (layer != layer_) ++layerChanges_;
        layer_ = layer;
    }
    // Moves on whenever an object's layer changes: what reads many objects' layers may skip the reading
    // while it holds.
    static uint64_t LayerChanges() { return layerChanges_; }
    // Sets the layer on this object and every child, inactive ones included.
    void SetLayerRecursively(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Moves on whenever an object is made or its component list or activity in the hierarchy changes:
    // what was learnt from many objects' components and activity holds while it does.
    static uint64_t MakeupChanges() { return makeupChanges_; }
    void SetActive(bool value);
    // True once destroyed (or destroy requested) or inactive in the hierarchy.
    bool IsGoneOrInactive() const { return destroyRequested_ || !activeInHierarchy_; }
    bool IsDestroyRequested() const { return destroyRequested_; }
    // A template's own objects: never awake, never updated, never found by scene queries.
    bool isTemplate() const { return isTemplate_; }
    void DontDestroyOnLoad();
    bool survivesSceneLoad() const;

    Transform* transform() const { return transform_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // Changes whenever a component is added or removed, so a list made from components() can be kept.
    uint32_t componentsRevision() const { return componentsRevision_; }

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        if constexpr (std::is_base_of_v<Behaviour, T>)
            static_cast<Behaviour*>(raw)->hooks_ = detail::HooksOf<T>();
        AttachComponent(std::move(c));
        return raw;
    }
    // Adds a component made by the type registry; none for an unknown or non-component name.
    Component* AddComponentByName(const std::string& typeName);
    void AttachComponent(std::unique_ptr<Component> c);

    // Exact-class lookups (typeid), and interface or base-class lookups (dynamic_cast).
    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindOwn(Exact<T>()));
    }
    template <class T>
    T* GetInterface() const {
        return dynamic_cast<T*>(FindOwn(Kind<T>()));
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        return Collect<T>(false, false, Exact<T>());
    }
    template <class T>
    std::vector<T*> GetInterfaces() const {
        return Collect<T>(false, false, Kind<T>());
    }

    // Depth first: own components first, then each child in order. Inactive children are skipped
    // unless includeInactive (this object itself is searched when active or includeInactive).
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return Cast<T>(FindInChildren(includeInactive, Exact<T>()));
    }
    template <class T>
    T* GetInterfaceInChildren(bool includeInactive = false) const {
        return Cast<T>(FindInChildren(includeInactive, Kind<T>()));
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        return Collect<T>(true, includeInactive, Exact<T>());
    }
    template <class T>
    std::vector<T*> GetInterfacesInChildren(bool includeInactive = false) const {
        return Collect<T>(true, includeInactive, Kind<T>());
    }
    // This object, then its parent, up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return Cast<T>(FindInParents(includeInactive, Exact<T>()));
    }
    template <class T>
    T* GetInterfaceInParent(bool includeInactive = false) const {
        return Cast<T>(FindInParents(includeInactive, Kind<T>()));
    }

    Engine& engine() const { return *engine_; }

    using Match = std::function<bool(Component*)>;

private:
    friend class Engine;
    friend class Transform;
    GameObject(Engine& engine, std::string name, bool isTemplate);

    template <class T>
    static Match Exact() {
        return [](Component* c) { return typeid(*c) == typeid(T); };
    }
    template <class T>
    static Match Kind() {
        return [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
    }
    template <class T>
    static T* Cast(Component* c) {
        return c ? dynamic_cast<T*>(c) : nullptr;
    }
    template <class T>
    std::vector<T*> Collect(bool children, bool includeInactive, const Match& m) const {
        std::vector<Component*> found;
        CollectInto(found, children, includeInactive, m);
        std::vector<T*> out;
        out.reserve(found.size());
        for (Component* c : found) out.push_back(dynamic_cast<T*>(c));
        return out;
    }

    Component* FindOwn(const Match& m) const;
    Component* FindInChildren(bool includeInactive, const Match& m) const;
    Component* FindInParents(bool includeInactive, const Match& m) const;
    void CollectInto(std::vector<Component*>& out, bool children, bool includeInactive, const Match& m) const;
    void RefreshActiveInHierarchy();

    Engine* engine_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    static uint64_t layerChanges_;
    static uint64_t makeupChanges_;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool isTemplate_ = false;
    bool destroyRequested_ = false;
    bool dontDestroyOnLoad_ = false;
    bool freePending_ = false;
    bool underConstruction_ = false;  // built by a loader; hooks wait for EndConstruction
    size_t sweepSlot_ = SIZE_MAX;     // its place in the engine's objects while the engine winds down
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t componentsRevision_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetInterface() const {
    return gameObject_->GetInterface<T>();
}

}  // namespace engine
