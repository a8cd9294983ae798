/*
 * Keeps the local pose and the parent and child links, and works out world values by walking up
 * the parents. Pose setters write through Store, which takes a fresh number from the engine when
 * the stored bits change, and then call OnTransformChanged. WorldPosition reuses its last result
 * while the newest number in the chain is the same, so code that writes a pose field or parent_
 * directly has to call Changed() too.
 */
#include "engine/Transform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace engine {

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_[static_cast<size_t>(index)];
}

int Transform::GetSiblingIndex() const {
    if (!parent_) {
        // Roots: their order in the scene's root list.
        auto roots = gameObject()->engine().RootObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == gameObject()) return static_cast<int>(i);
        // Also the answer for an object the root list doesn't hold.
        return 0;
    }
    auto& sib = parent_->children_;
    return static_cast<int>(std::find(sib.begin(), sib.end(), this) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& sib = parent_->children_;
    sib.erase(std::find(sib.begin(), sib.end(), this));
    // The index counts places with this child already taken out. In A, B, C, moving A to 1 gives
    // B, A, C; SetAsLastSibling passes 3, which is clamped to 2, the end.
    index = std::clamp(index, 0, static_cast<int>(sib.size()));
    sib.insert(sib.begin() + index, this);
    parent_->OnTransformChanged();
    OnHierarchyChanged();
}

void Transform::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->childCount());
}

Transform* Transform::NextSibling() const {
    if (!parent_) return nullptr;
    int i = GetSiblingIndex();
    return parent_->GetChild(i + 1);
}

bool Transform::IsLastChild() const {
    return parent_ && parent_->children_.back() == this;
}

bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == other) return true;
    return false;
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::Find(const std::string& path) const {
    const Transform* cur = this;
    size_t start = 0;
    // Empty parts are skipped, so "A//B" and "A/B/" find the same child as "A/B", and an empty
    // path gives this transform. Among children of the same name the first is taken, with no
    // return to the others if the rest of the path fails below it.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!part.empty()) {
            const Transform* next = nullptr;
            for (Transform* c : cur->children_)
                if (c->gameObject()->name() == part) {
                    next = c;
                    break;
                }
            if (!next) return nullptr;
            cur = next;
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return const_cast<Transform*>(cur);
}

std::string Transform::Path() const {
    std::string p = gameObject()->name();
    for (const Transform* t = parent_; t; t = t->parent_) p = t->gameObject()->name() + "/" + p;
    return p;
}

void Transform::Changed() {
    // Without a game object there is no engine to ask, and the numbers stay as they are.
    if (GameObject* o = gameObject()) version_ = poseStamp_ = o->engine().NextTransformVersion();
}

void Transform::Rewritten() {
    if (GameObject* o = gameObject()) poseStamp_ = o->engine().NextTransformVersion();
}

template <class T>
void Transform::Store(T& field, T value) {
    if (!(value == field))
        Changed();
    else if (!math::SameBits(value, field))
        Rewritten();
    field = value;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // Runs while parent_ is still set, so an override can still reach the old ancestors.
    OnHierarchyChanged();
    auto& sib = parent_->children_;
    sib.erase(std::remove(sib.begin(), sib.end(), this), sib.end());
    parent_ = nullptr;
    Changed();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // The world pose depends on the old parents, so it must be read before detaching.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->children_.push_back(this);
        Changed();
        OnHierarchyChanged();
    }
    if (worldPositionStays) {
        SetPosition(wp);
        SetRotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5 locally. On an axis where the
        // parent's scale is 0, the world value is kept as the local one.
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale_ = {div(ws.x, ps.x), div(ws.y, ps.y), div(ws.z, ps.z)};
        Changed();
    }
    gameObject()->RefreshActiveInHierarchy();
    OnTransformChanged();
}

void Transform::SetLocalPosition(Vector3 p) {
    Store(localPosition_, p);
    OnTransformChanged();
}
void Transform::SetLocalRotation(Quaternion q) {
    Store(localRotation_, q);
    OnTransformChanged();
}
void Transform::SetLocalScale(Vector3 s) {
    Store(localScale_, s);
    OnTransformChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    // Scale, then rotate, then move: with scale 2, no rotation and position 5 on x, a local x of 1
    // becomes 7.
    Vector3 p = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
    return parent_ ? parent_->TransformPoint(p) : p;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    // Undoes TransformPoint in reverse order: 7 less 5 is 2, divided by scale 2 is 1. An axis with
    // zero scale can't be undone and gives 0.
    Vector3 v = localRotation_.Inverse() * (inParent - localPosition_);
    auto div = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
    return {div(v.x, localScale_.x), div(v.y, localScale_.y), div(v.z, localScale_.z)};
}

uint64_t Transform::ChainStamp() const {
    uint64_t stamp = poseStamp_;
    for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->poseStamp_);
    return stamp;
}

Vector3 Transform::WorldPosition() const {
    const uint64_t stamp = ChainStamp();
    // With own stamp 5 and parent stamp 9 the chain stamp is 9; a later write to any ancestor
    // raises it and forces a new result. Stamp 0 means nothing was numbered yet, so it never
    // counts as a match.
    if (stamp != 0 && stamp == worldPositionStamp_) return worldPosition_;
    // Needs a parent; position() answers for roots itself.
    worldPosition_ = parent_->TransformPoint(localPosition_);
    worldPositionStamp_ = stamp;
    return worldPosition_;
}

void Transform::SetPosition(Vector3 world) {
    Vector3 p = parent_ ? parent_->InverseTransformPoint(world) : world;
    Store(localPosition_, p);
    OnTransformChanged();
}

void Transform::SetRotation(Quaternion world) {
    // World rotation is parent times local, so the parent's inverse goes on the left.
    Quaternion q = parent_ ? parent_->rotation().Inverse() * world : world;
    Store(localRotation_, q);
    OnTransformChanged();
}

void Transform::Fields(FieldVisitor& f) {
    f("position", localPosition_);
    Vector3 euler = localRotation_.EulerAngles();
    Vector3 before = euler;
    f("rotation", euler);
    // Converts back only if the visitor changed the angles, so a visit that merely reads doesn't
    // alter the quaternion through rounding.
    if (!(euler == before)) localRotation_ = Quaternion::Euler(euler);
    f("scale", localScale_);
    Changed();  // a visitor may have written any of them
}

}  // namespace engine

ENGINE_COMPONENT(engine::Transform);
