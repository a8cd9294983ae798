/*
 * Removes and finds child transforms, turns transforms within the XY plane and pans a camera
 * towards a target. The DestroyChildren that takes a name first gathers its matches through
 * CollectNamed and destroys them afterwards. Both look-at functions take an unsigned angle from
 * AngleBetween and choose its sign themselves. The CenterToCameraViewport that takes a transform
 * reads its position once, so the pan does not follow a target that moves later.
 */
#include "framework/util/ExtensionTransform.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tweens.h"

namespace {

// Walks depth first and adds a parent before its descendants. It also descends into matches, so
// out can hold a transform together with others below it; the starting transform itself is not
// tested.
void CollectNamed(engine::Transform* t, const std::string& name, bool exact,
                  std::vector<engine::Transform*>& out) {
    for (engine::Transform* child : t->children()) {
        const std::string& n = child->gameObject()->name();
        if (exact ? n == name : n.find(name) != std::string::npos) out.push_back(child);
        CollectNamed(child, name, exact, out);
    }
}

float AngleBetween(engine::Vector3 a, engine::Vector3 b) {
    float denom = a.Magnitude() * b.Magnitude();
    // A vector of length zero has no direction; returning 0 avoids dividing by zero, so looking at
    // one's own position gives no rotation.
    if (denom < 1e-15f) return 0;
    // Rounding can push the quotient slightly past 1 or -1, where acos would return NaN.
    float c = std::clamp((a.x * b.x + a.y * b.y + a.z * b.z) / denom, -1.0f, 1.0f);
    return std::acos(c) * engine::kRad2Deg;
}

}  // namespace

void ExtensionTransform::DestroyChildren(engine::Transform* transform) {
    if (!transform) return;
    engine::Engine& e = transform->gameObject()->engine();
    // A copy is walked so that the loop does not depend on the transform's own list while its
    // entries are being destroyed.
    std::vector<engine::Transform*> children = transform->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) e.DestroyImmediate((*it)->gameObject());
}

void ExtensionTransform::DestroyChildren(engine::Transform* transform, const std::string& name, bool exact) {
    if (!transform) return;
    std::vector<engine::Transform*> found;
    CollectNamed(transform, name, exact, found);
    engine::Engine& e = transform->gameObject()->engine();
    // From the last found to the first: a descendant goes before the match above it.
    std::vector<engine::Ref<engine::GameObject>> targets;
    // Each target is held as a Ref and read again just before its destruction, so an entry that
    // has become null by then is skipped.
    for (engine::Transform* t : found) targets.emplace_back(t->gameObject());
    for (auto it = targets.rbegin(); it != targets.rend(); ++it)
        if (engine::GameObject* go = it->Get()) e.DestroyImmediate(go);
}

engine::Transform* ExtensionTransform::GetChildByName(engine::Transform* transform, const std::string& name,
                                                      bool canCreateIfNull) {
    if (!transform) return nullptr;
    if (engine::Transform* found = transform->Find(name)) return found;
    if (!canCreateIfNull) return nullptr;
    engine::GameObject* made = transform->gameObject()->engine().CreateGameObject(name, transform);
    made->transform()->SetLocalPosition(engine::Vector3::Zero());
    return made->transform();
}

void ExtensionTransform::LookAtAxisX2D(engine::Transform* trans, engine::Vector3 target) {
    if (!trans) return;
    engine::Vector3 pos = trans->position();
    float a = AngleBetween({1, 0, 0}, target - pos);
    // The angle lies between 0 and 180 and does not tell the side, so the sign comes from the
    // height: a target one right and one up gives 45, one right and one down gives -45.
    trans->SetLocalRotation(engine::Quaternion::Euler(0, 0, pos.y < target.y ? a : -a));
}

void ExtensionTransform::LookAtAxisY2D(engine::Transform* trans, engine::Vector3 target) {
    if (!trans) return;
    engine::Vector3 pos = trans->position();
    float a = AngleBetween({0, 1, 0}, target - pos);
    // Turning the y axis to the left is counter-clockwise, hence positive: a target straight left
    // gives 90, one straight right -90.
    trans->SetLocalRotation(engine::Quaternion::Euler(0, 0, target.x < pos.x ? a : -a));
}

engine::Tween ExtensionTransform::CenterToCameraViewport(const engine::Transform* trans,
                                                         engine::Transform* camTrans, float duration) {
    if (!trans) return {};
    return CenterToCameraViewport(trans->position(), camTrans, duration);
}

engine::Tween ExtensionTransform::CenterToCameraViewport(engine::Vector3 targetPosition,
                                                         engine::Transform* camTrans, float duration) {
    engine::Camera* cam = engine::Camera::main();
    if (!cam || !camTrans) return {};
    engine::Vector3 origin = cam->ViewportToWorldPoint(CenterViewportPoint);
    engine::Vector3 forward = cam->transform()->rotation() * engine::Vector3{0, 0, 1};
    engine::RaycastHit hit = engine::Physics::Raycast(origin, forward);
    // The pan needs a 3D collider under the centre of the view as its reference point; without a
    // hit the camera stays where it is.
    if (!hit) return {};
    engine::Vector3 from = camTrans->position();
    // Moves the camera by the offset from the point now centred to the target, keeping its height.
    // With the hit at (2, 0, 5), the target at (6, 0, 8) and the camera at (0, 10, 0), it ends at
    // (4, 10, 3).
    engine::Vector3 to = from + (targetPosition - hit.point);
    to.y = from.y;
    return camTrans->gameObject()
        ->engine()
        .Module<engine::Tweens>()
        .MoveTo(camTrans, to, duration)
        .Easing(engine::Ease::Linear);
}
