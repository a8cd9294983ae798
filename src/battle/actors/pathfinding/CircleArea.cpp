/*
 * Tests points against the object's circle collider and gives a radial way out. Containment needs
 * the collider fetched in Awake, while the direction is worked out from the transform's position
 * alone.
 */
#include "battle/actors/pathfinding/CircleArea.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/CircleCollider2D.h"

namespace Framework::PathFinding {

void CircleArea::Awake() {
    BaseArea::Awake();
    _collider = GetComponent<engine::CircleCollider2D>();
}

bool CircleArea::Contains(engine::Vector3 position) const {
    return _collider && _collider->OverlapPoint({position.x, position.y});
}

engine::Vector3 CircleArea::ClosestGetOutDirection(engine::Vector3 position,
                                                   engine::Vector3 avoidPosition) const {
    const engine::Vector3 centre = transform()->position();
    // The limit is on the squared distance, so it means closer than 0.00001 units, where the
    // radial direction is no longer meaningful.
    if ((position - centre).SqrMagnitude() < 1e-10f) {
        // At the centre every way is as short: turn a quarter counter-clockwise from the threat.
        const engine::Vector2 d{avoidPosition.x - position.x, avoidPosition.y - position.y};
        // A threat to the right gives d = (1, 0) and so the way out (0, 1), straight up.
        return engine::Vector3{-d.y, d.x, 0}.Normalized();
    }
    return (position - centre).Normalized();
}

}  // namespace Framework::PathFinding

ENGINE_COMPONENT(Framework::PathFinding::CircleArea);
