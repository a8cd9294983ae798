#pragma once
// One point of contact between two touching 2D colliders.
#include "engine/Math.h"

namespace engine {

struct ContactPoint2D {
    Vector2 point{};
    Vector2 normal{};  // unit, from the other collider towards the one being told
    float separation = 0;
};

}  // namespace engine
