/*
 * Keeps two values apart: gestures scale the public Zoom at once, while currentZoom follows it
 * over later frames and is what the camera receives.
 */
#include "framework/util/CameraSmoothZoom.h"

#include <algorithm>

#include "engine/Math.h"
#include "engine/Time.h"

namespace Framework::Util {

void CameraSmoothZoom::Awake() {
    if (!Camera) Camera = engine::Camera::main();
}

void CameraSmoothZoom::LateUpdate() {
    touch_.Sample();
    Zoom *= touch_.PinchRatio(IgnoreGuiFingers, RequiredFingerCount, WheelSensitivity);
    // std::clamp needs its low bound not above its high one, so a ZoomMax below ZoomMin collapses
    // the range: 10 and 5 hold Zoom at 10.
    if (ZoomClamp) Zoom = std::clamp(Zoom, ZoomMin, std::max(ZoomMin, ZoomMax));
    currentZoom = engine::math::LerpUnclamped(currentZoom, Zoom,
                                              TouchDrag::DampenFactor(Dampening, engine::Time::deltaTime()));
    SetZoom(currentZoom);
}

void CameraSmoothZoom::SetZoom(float current) {
    // The engine's cameras are orthographic: the zoom is the half height of the view.
    if (engine::Camera* cam = Camera.Get()) cam->orthographicSize = current;
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::CameraSmoothZoom);
