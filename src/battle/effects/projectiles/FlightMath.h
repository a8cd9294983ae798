#pragma once
// Small vector steps the projectile flights share.
#include "engine/Math.h"

namespace BrackwynGames::Bullet2D {

// Moves from toward to by at most the step, never past it.
inline engine::Vector3 MoveTowards(engine::Vector3 from, engine::Vector3 to, float step) {
    engine::Vector3 d = to - from;
    const float len = d.Magnitude();
    return len <= step || len == 0 ? to : from + d * (step / len);
}

}  // namespace BrackwynGames::Bullet2D
