#pragma once
// Pans a camera by dragging: late in every frame the camera moves by minus the fingers' world movement
// in x and z (y is ignored), times the sensitivity.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "framework/util/TouchDrag.h"

namespace Framework::Util {

class CameraMove : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;  // the main camera when not set
    bool IgnoreGuiFingers = true;
    int RequiredFingerCount = 0;
    float Distance = 1;
    float Sensitivity = 1;

    engine::Transform* CamTrans() const { return _trans.Get(); }
    void Fields(engine::FieldVisitor& f) override {
        f("Camera", Camera);
        f("IgnoreGuiFingers", IgnoreGuiFingers);
        f("RequiredFingerCount", RequiredFingerCount);
        f("Distance", Distance);
        f("Sensitivity", Sensitivity);
    }

protected:
    void Awake() override;
    void LateUpdate() override;
    // One drag step: moves the transform by the fingers' movement.
    void MoveStep();
    TouchDrag touch_;
    engine::Ref<engine::Transform> _trans;
};

// The same drag, eased: the movement still to be applied glides out, and x stays inside ClampX.
class CameraSmoothMove : public CameraMove {
public:
    float Dampening = 10;
    engine::Vector2 ClampX{-1e9f, 1e9f};  // lowest and highest x
    engine::Vector3 RemainingDelta() const { return remainingDelta; }

    void Fields(engine::FieldVisitor& f) override {
        CameraMove::Fields(f);
        f("Dampening", Dampening);
        f("ClampX", ClampX);
    }

protected:
    void LateUpdate() override;

private:
    engine::Vector3 remainingDelta{};
};

}  // namespace Framework::Util
