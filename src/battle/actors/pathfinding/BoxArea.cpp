/*
 * Tests points against the object's box collider and points the way out of the box. Awake fetches
 * the collider both queries depend on; without one, no point is contained and the way out is the
 * zero vector.
 */
#include "battle/actors/pathfinding/BoxArea.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider2D.h"

namespace Framework::PathFinding {

void BoxArea::Awake() {
    BaseArea::Awake();
    _collider = GetComponent<engine::BoxCollider2D>();
}

bool BoxArea::Contains(engine::Vector3 position) const {
    return _collider && _collider->OverlapPoint({position.x, position.y});
}

engine::Vector3 BoxArea::ClosestGetOutDirection(engine::Vector3 position,
                                                engine::Vector3 avoidPosition) const {
    if (!_collider) return {};
    const engine::Vector2 offset = _collider->offset(), half = _collider->size() * 0.5f;
    const engine::Transform* t = transform();
    // Corners go through the transform because the given position is in world space while offset
    // and size belong to the collider.
    const engine::Vector3 topLeft = t->TransformPoint({offset.x - half.x, offset.y + half.y, 0});
    const engine::Vector3 topRight = t->TransformPoint({offset.x + half.x, offset.y + half.y, 0});
    const engine::Vector3 bottomRight = t->TransformPoint({offset.x + half.x, offset.y - half.y, 0});
    engine::Vector3 target;
    // A square counts as wide, so it is left through the top or bottom, and a point exactly midway
    // goes up or right. An unrotated 4 by 2 box at the origin with position (1, 0.4) has its
    // middle at y 0, so the target is (1, 1) and the result (0, 1).
    if (_collider->size().x >= _collider->size().y)
        target = position.y >= (topRight.y + bottomRight.y) * 0.5f
                     ? engine::Vector3{position.x, topRight.y}
                     : engine::Vector3{position.x, bottomRight.y};
    else
        target = position.x >= (topLeft.x + topRight.x) * 0.5f ? engine::Vector3{topRight.x, position.y}
                                                               : engine::Vector3{topLeft.x, position.y};
    return engine::Vector3{target.x - position.x, target.y - position.y, 0}.Normalized();
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::BoxArea);
