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

    // Roots answer from their own fields here; children go through the chain (see WorldPosition).
    Vector3 position() const { return parent_ ? WorldPosition() : localPosition_; }
    void SetPosition(Vector3 world);
    Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }
    void SetRotation(Quaternion world);
    Vector3 eulerAngles() const { return rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
    Vector3 lossyScale() const {
        return parent_ ? Vector3::Scale(parent_->lossyScale(), localScale_) : localScale_;
    }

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
    // For a write that leaves the pose equal but not the same bits (a zero's sign): the version
    // stays, as it promises only an equal pose, but a remembered world position must not.
    void Rewritten();
    // Writes a field of the local pose, taking a new version if its value changes.
    template <class T>
    void Store(T& field, T value);
    Vector3 WorldPosition() const;
    // The newest pose stamp of this transform and its parents: it moves on with any write to one of
    // them or a change of parent, since every stamp is a number the engine had not handed out before.
    uint64_t ChainStamp() const;
    Transform* parent_ = nullptr;
    uint64_t version_ = 0;
    uint64_t poseStamp_ = 0;  // version_, or newer after a Rewritten()
    std::vector<Transform*> children_;
    Vector3 localPosition_{};
    Quaternion localRotation_{};
    Vector3 localScale_{1, 1, 1};
    // The world position of a child as last worked out, and the chain stamp it was worked out at
    // (0: none). Children that stay where they are (a grid under the field) are asked many times.
    mutable Vector3 worldPosition_{};
    mutable uint64_t worldPositionStamp_ = 0;
};

}  // namespace engine
