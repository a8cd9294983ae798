/*
 * Stateless helpers for nodes that displace actors; the caller owns the hit buffer, and its size
 * limits how many colliders a query returns.
 */
#include "battle/tasks/nodes/ForceMoves.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"

namespace Framework::Tasks {

bool ForceMoves::InSector(const engine::Transform* reference, float facingSign, engine::Vector3 from,
                          engine::Vector3 target, float angleMin, float angleMax) {
    if (!reference) return false;
    engine::Vector3 dir = reference->right() * facingSign;
    engine::Vector3 to = target - from;
    float a = dir.Magnitude(), b = to.Magnitude();
    float angle = 0;
    // If either vector has no length the angle stays 0, so a target exactly at from passes when
    // the range includes 0.
    if (a > 0 && b > 0) {
        // Rounding can push the cosine just past 1, where acos gives NaN and both comparisons
        // fail. The angle is unsigned: offsets (1,1) and (1,-1) from a direction (1,0) both give
        // 45 degrees.
        float c = std::clamp((dir.x * to.x + dir.y * to.y + dir.z * to.z) / (a * b), -1.0f, 1.0f);
        angle = std::acos(c) * 180.0f / std::numbers::pi_v<float>;
    }
    return angle >= angleMin && angle <= angleMax;
}

int ForceMoves::Query(engine::Vector3 at, float radius, int layerMask,
                      std::vector<engine::Collider2D*>& buffer) {
    std::fill(buffer.begin(), buffer.end(), nullptr);
    if (buffer.empty()) return 0;
    return engine::Physics2D::OverlapCircleNonAlloc(engine::Vector2{at.x, at.y}, radius, std::span(buffer),
                                                    layerMask);
}

void ForceMoves::Throw(Character::Actor* actor, engine::Vector3 destination, float duration, int ease) {
    if (actor) actor->MovementEngine()->ForceMoveTweening(destination, duration, {}, true, false, ease);
}

}  // namespace Framework::Tasks
