/*
 * Compares the position with last frame's to choose the turning direction, then leaves the
 * rotation to RotateAxis.
 */
#include "framework/util/behaviours/AutoRotate.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/behaviours/RotateAxis.h"

namespace Kelmarsh {

void AutoRotate::Awake() {
    // Without this the first frame would measure its movement from the origin.
    _lastFramePos = transform()->position();
}

void AutoRotate::Update() {
    engine::Vector3 now = transform()->position();
    engine::Vector3 moved = (now - _lastFramePos).Normalized();
    _lastFramePos = now;
    float degrees = _speed * engine::Time::deltaTime();
    Framework::Util::RotateAxis::RotateLocal(transform(), _axis, moved.x < 0 ? -degrees : degrees);
}

}  // namespace Kelmarsh

ENGINE_COMPONENT(Kelmarsh::AutoRotate);
