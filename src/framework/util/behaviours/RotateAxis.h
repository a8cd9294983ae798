#pragma once
// Turns its object about an axis of its own space at a steady rate (degrees a second).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace Framework::Util {

class RotateAxis : public engine::Behaviour {
public:
    float _speed = 0;
    engine::Vector3 _axis{0, 0, 1};
    void Fields(engine::FieldVisitor& f) override {
        f("_speed", _speed);
        f("_axis", _axis);
    }
    // Turns t about axis (in t's own space) by degrees.
    static void RotateLocal(engine::Transform* t, engine::Vector3 axis, float degrees);

protected:
    void Update() override;
};

}  // namespace Framework::Util
