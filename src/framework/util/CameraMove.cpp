/*
 * Applies finger drags to the transform after the frame's updates; the smooth variant reuses the
 * same step only to measure the movement, then spreads it over frames.
 */
#include "framework/util/CameraMove.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Framework::Util {

void CameraMove::Awake() {
    if (!Camera) Camera = engine::Camera::main();
    _trans = transform();
}

void CameraMove::MoveStep() {
    touch_.Sample();
    engine::Vector3 delta = touch_.WorldDelta(Camera.Get(), Distance, IgnoreGuiFingers, RequiredFingerCount);
    engine::Vector3 p = _trans->position();
    p.x -= delta.x * Sensitivity;
    p.z -= delta.z * Sensitivity;
    _trans->SetPosition(p);
}

void CameraMove::LateUpdate() {
    MoveStep();
}

void CameraSmoothMove::LateUpdate() {
    engine::Vector3 before = _trans->localPosition();
    MoveStep();
    // Adds this frame's drag to what is still owed; the position MoveStep wrote is overwritten
    // below.
    remainingDelta += _trans->localPosition() - before;
    float factor = TouchDrag::DampenFactor(Dampening, engine::Time::deltaTime());
    engine::Vector3 rest = engine::Vector3::Lerp(remainingDelta, engine::Vector3::Zero(), factor);
    // With 10 owed and a factor of 0.25, 7.5 remains and the camera moves 2.5 now.
    engine::Vector3 p = before + remainingDelta - rest;
    // The max keeps the upper bound from falling below the lower, which std::clamp requires.
    p.x = std::clamp(p.x, ClampX.x, std::max(ClampX.x, ClampX.y));
    _trans->SetLocalPosition(p);
    remainingDelta = rest;
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::CameraMove);
ENGINE_COMPONENT(Framework::Util::CameraSmoothMove);
