#pragma once
// One obstacle of the sandbox battlefield: a box the units path around, by its centre and size.
#include "engine/Math.h"
#include "engine/Reflection.h"

namespace Framework::Sandbox {

struct SandboxObstacle {
    engine::Vector3 _position{};
    engine::Vector2 _size{1, 1};

    void Fields(engine::FieldVisitor& f) {
        f("_position", _position);
        f("_size", _size);
    }
};

}  // namespace Framework::Sandbox
