/*
 * Pairs a prefab reference with a float weight and exposes both as fields; nothing here limits the
 * weight or ties it to a total.
 */
#pragma once
// One weighted template of a spawn list.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace Framework::Util {

class ChanceData {
public:
    engine::GameObject* Prefab() const { return _prefab.Get(); }
    float Chance() const { return _chance; }
    void Fields(engine::FieldVisitor& f) {
        f("_prefab", _prefab);
        f("_chance", _chance);
    }

    engine::Ref<engine::GameObject> _prefab;
    float _chance = 0;
};

}  // namespace Framework::Util
