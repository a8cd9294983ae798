#pragma once
// What a 3D ray met; empty (no collider, false) when it met nothing.
#include "engine/Math.h"

namespace engine {

class Collider;

struct RaycastHit {
    Collider* collider = nullptr;
    Vector3 point{};
    Vector3 normal{};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
