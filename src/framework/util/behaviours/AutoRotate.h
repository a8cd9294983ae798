#pragma once
// Rolls with its motion: every frame it turns about an axis of its own space by speed x frame time,
// backwards while it moves left, forwards otherwise (also when it stands still).
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace Kelmarsh {

class AutoRotate : public engine::Behaviour {
public:
    engine::Vector3 _axis{0, 1, 0};
    float _speed = 0;
    void Fields(engine::FieldVisitor& f) override {
        f("_axis", _axis);
        f("_speed", _speed);
    }

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Vector3 _lastFramePos{};
};

}  // namespace Kelmarsh
