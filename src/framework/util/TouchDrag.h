#pragma once
// The finger facility the camera helpers read: the pointer (mouse or first finger) as one finger,
// its movement projected into the world, the pinch ratio and the dampening factor. A finger that went
// down over a UI element is ignored when asked to.
#include "engine/Math.h"

namespace engine {
class Camera;
}

namespace Framework::Util {

class TouchDrag {
public:
    // Fingers down now (0 or 1), leaving out one that began over the UI when ignoreGui is set.
    int FingerCount(bool ignoreGui);
    // The world movement of the fingers since the last frame, at `distance` in front of the camera;
    // zero unless the count matches (0: any count of at least one).
    engine::Vector3 WorldDelta(const engine::Camera* camera, float distance, bool ignoreGui,
                               int requiredFingerCount);
    // Finger spread now / in the last frame; one pointer cannot pinch, so the ratio is 1.
    float PinchRatio(bool ignoreGui, int requiredFingerCount, float wheelSensitivity) const { return 1; }
    // The share of a remaining change to apply this frame, for a dampening rate: 1 - e^(-rate x dt).
    static float DampenFactor(float dampening, float deltaTime);

    // Called once a frame by the helper that owns it, before the reads above.
    void Sample();

private:
    engine::Vector2 last_{};
    engine::Vector2 now_{};
    bool held_ = false;
    bool wasHeld_ = false;
    bool startedOverGui_ = false;
};

}  // namespace Framework::Util
