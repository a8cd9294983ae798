#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Framework::Util {

// A steady spin about Y at 100 degrees a second.
class Rotate : public engine::Behaviour {
protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 angle{};
};

}  // namespace Framework::Util
