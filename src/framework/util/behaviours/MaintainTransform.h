#pragma once
// Keeps a fixed world rotation and a fixed world offset from a pivot, whatever its parent does.
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace VRN {

class MaintainTransform : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> _pivot;
    void Fields(engine::FieldVisitor& f) override { f("_pivot", _pivot); }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Vector3 _defaultWorldPositionDiff{};
    engine::Quaternion _defaultWorldRotation{};
};

}  // namespace VRN
