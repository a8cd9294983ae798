#pragma once
// Position, rotation and scale of a game object, and its place in the hierarchy.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace engine {

class Transform : public Component {
public:
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, like the platform.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    Transform* NextSibling() const;  // none for the last child or a root
    bool IsLastChild() const;
    bool IsChildOf(const Transform* other) const;  // true for itself too
    Transform* root();
    // Path of child names separated by '/', from this transform down; none when nothing matches.
    Transform* Find(const std::string& path) const;
    // "Root/Child/Leaf" from the hierarchy root.
    std::string Path() const;

    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 p);
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion q);
    Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s);

    Vector3 position() const;
    void SetPosition(Vector3 world);
    Quaternion rotation() const;
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
    Vector3 right() const { return rotation() * Vector3{1, 0, 0}; }
    Vector3 up() const { return rotation() * Vector3{0, 1, 0}; }
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    void Fields(FieldVisitor& f) override;

    // Moves on whenever the local pose or the parent may have changed, to a number no transform of the
    // engine had before: a pose seen with the same transform and version is the one it still has.
    uint64_t version() const { return version_; }

protected:
    // Called after the local pose or the parent changes (rect transforms lay out again).
    virtual void OnTransformChanged() {}
    // Called before the transform leaves its parent, after it joins one, and when its object is
    // switched on or off (rect transforms mark their canvas's layout dirty).
    virtual void OnHierarchyChanged() {}

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    void Changed();  // takes a new version
    Transform* parent_ = nullptr;
    uint64_t version_ = 0;
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
};

}  // namespace engine
