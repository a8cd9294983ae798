#pragma once
// Zooms a camera by pinching: the target zoom follows the pinch ratio (clamped when asked), the zoom
// applied eases towards it, and is written to the camera's orthographic size.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/render/Camera.h"
#include "framework/util/TouchDrag.h"

namespace Framework::Util {

class CameraSmoothZoom : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> Camera;  // the main camera when not set
    bool IgnoreGuiFingers = true;
    int RequiredFingerCount = 0;
    float WheelSensitivity = 0;
    float Zoom = 50;
    bool ZoomClamp = false;
    float ZoomMin = 10;
    float ZoomMax = 60;
    float Dampening = 10;

    float CurrentZoom() const { return currentZoom; }
    void SetZoom(float current);

    void Fields(engine::FieldVisitor& f) override {
        f("Camera", Camera);
        f("IgnoreGuiFingers", IgnoreGuiFingers);
        f("RequiredFingerCount", RequiredFingerCount);
        f("WheelSensitivity", WheelSensitivity);
        f("Zoom", Zoom);
        f("ZoomClamp", ZoomClamp);
        f("ZoomMin", ZoomMin);
        f("ZoomMax", ZoomMax);
        f("Dampening", Dampening);
    }

protected:
    void Awake() override;
    void OnEnable() override { currentZoom = Zoom; }
    void LateUpdate() override;

private:
    TouchDrag touch_;
    float currentZoom = 0;
};

}  // namespace Framework::Util
