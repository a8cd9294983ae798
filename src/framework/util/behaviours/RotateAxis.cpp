/*
 * Turns a transform about an axis of its own space, by a quaternion built from axis and angle.
 */
#include "framework/util/behaviours/RotateAxis.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/Transform.h"

namespace Framework::Util {

void RotateAxis::RotateLocal(engine::Transform* t, engine::Vector3 axis, float degrees) {
    engine::Vector3 k = axis.Normalized();
    if (k.SqrMagnitude() == 0) return;
    float half = degrees * engine::kDeg2Rad * 0.5f;
    float s = std::sin(half);
    // A unit quaternion takes the half angle, hence the normalized axis; multiplying on the right
    // applies the turn in local space.
    engine::Quaternion turn{k.x * s, k.y * s, k.z * s, std::cos(half)};
    t->SetLocalRotation(t->localRotation() * turn);
}

void RotateAxis::Update() {
    RotateLocal(transform(), _axis, _speed * engine::Time::deltaTime());
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::RotateAxis);
