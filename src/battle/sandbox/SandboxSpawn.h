#pragma once
// One unit of a sandbox team: the template the pool spawns it from and where it stands at the start.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Framework::Sandbox {

struct SandboxSpawn {
    engine::Ref<engine::GameObject> _template;
    engine::Vector3 _position{};

    void Fields(engine::FieldVisitor& f) {
        f("_template", _template);
        f("_position", _position);
    }
};

}  // namespace Framework::Sandbox
