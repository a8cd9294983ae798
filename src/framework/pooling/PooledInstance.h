#pragma once
// A scene object as a pool item: a reference that reads none once the object is destroyed, keyed by
// the object's instance id so a destroyed item is still found in the pool's bookkeeping.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace BrackwynGames::Pooling {

struct PooledInstance {
    engine::Ref<engine::GameObject> object;
    int id = 0;

    bool operator==(const PooledInstance& o) const { return id == o.id; }
    std::string ToString() const {
        return object ? object->name() : "(destroyed object " + std::to_string(id) + ")";
    }
    struct Hash {
        size_t operator()(const PooledInstance& p) const { return std::hash<int>{}(p.id); }
    };
};

}  // namespace BrackwynGames::Pooling
