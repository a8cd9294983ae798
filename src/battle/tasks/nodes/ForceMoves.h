#pragma once
// What the push and pull nodes share: the sector test around a reference transform (its right axis
// turned by the caster's facing), the circle query into a fixed buffer, and the forced tween by which
// they throw actors.
#include <vector>

#include "engine/Math.h"

namespace engine {
class Collider2D;
class Transform;
}  // namespace engine
namespace Framework::Character {
class Actor;
}

namespace Framework::Tasks {

struct ForceMoves {
    static constexpr int EASE_LINEAR = 1;
    static constexpr int EASE_OUT_EXPO = 18;

    // Whether target lies between angleMin and angleMax degrees of the reference direction.
    static bool InSector(const engine::Transform* reference, float facingSign, engine::Vector3 from,
                         engine::Vector3 target, float angleMin, float angleMax);
    // The colliders a circle query returned into buffer (nothing allocated), as a count.
    static int Query(engine::Vector3 at, float radius, int layerMask,
                     std::vector<engine::Collider2D*>& buffer);
    static void Throw(Character::Actor* actor, engine::Vector3 destination, float duration, int ease);
};

}  // namespace Framework::Tasks
