#pragma once
// One entry of a warm-up list: a template and how many instances to warm.
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/Reflection.h"

namespace BrackwynGames::Pooling {

class PrePoolData {
public:
    engine::Ref<engine::GameObject> Prefab;
    int Size = 0;
    void Fields(engine::FieldVisitor& f) {
        f("Prefab", Prefab);
        f("Size", Size);
    }
};

}  // namespace BrackwynGames::Pooling
