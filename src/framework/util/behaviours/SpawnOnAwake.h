#pragma once
// Makes a plain (unpooled) copy of a template at a world position when its object is created.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Framework::Util {

class SpawnOnAwake : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> _prefab;
    engine::Vector3 _position{};
    engine::GameObject* Spawned() const { return spawned_.Get(); }
    void Fields(engine::FieldVisitor& f) override {
        f("_prefab", _prefab);
        f("_position", _position);
    }

protected:
    void Awake() override;

private:
    engine::Ref<engine::GameObject> spawned_;
};

}  // namespace Framework::Util
