/*
 * Moves a unit in a straight line, one frame's step per call, either towards a point or along a
 * direction. Both moves give up while movement is blocked, raise the moving flag, ask the obstacle
 * check, and only then write the transform. A false result means that no step was taken, though
 * the moving flag may already be up.
 */
#include "battle/actors/MovementEngine.h"

#include <array>

#include "battle/actors/Actor.h"
#include "battle/actors/GridServiceLink.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

void MovementEngine::Initialize(Actor* actor) {
    BaseMovementEngine::Initialize(actor);
    _width = actor ? actor->Width() : 0;
}

// The grid answers first: if the next cell along the current direction is walkable, no physics
// query is made. Only otherwise does a thin circle cast decide how near the obstacle really is.
bool MovementEngine::DetectObstacle(float speed) const {
    PathFinding::GridContainer* grid = Grid();
    if (!grid) return false;  // nothing to detect against without a grid
    engine::Vector3 pos = Position();
    if (grid->IsWalkableCellDirection(grid->WorldToCell(pos), CurrentDirection())) return false;
    std::array<engine::RaycastHit2D, 1> hits{};
    float distance = speed / 10 + _width * 0.5f + grid->CellSize() * 0.5f;
    engine::Vector3 dir = CurrentDirection();
    int n = engine::Physics2D::CircleCastNonAlloc({pos.x, pos.y}, 0.1f, {dir.x, dir.y}, hits, distance,
                                                  ObstacleMask());
    // The cast reaches further than the distance that stops the unit: a hit at 0.3 lets it walk
    // on, one at 0.1 or less holds it.
    return n > 0 && hits[0] && hits[0].distance <= 0.1f;
}

bool MovementEngine::MoveTo(engine::Vector3 position, float speed) {
    if (BlockMovement()) return false;
    engine::Vector3 pos = Position();
    if (ExtensionVector3::Compare(pos, position)) return false;
    if (!IsMoving()) SetIsMoving(true);
    engine::Vector3 target = Bound(position);
    if (UsingObstacleDetection() && DetectObstacle(speed)) return false;
    if (!IsOnBlockedCell()) _lastGoodPos = pos;
    engine::Vector3 next =
        engine::Vector3::MoveTowards(pos, {target.x, target.y, 0}, speed * engine::Time::deltaTime());
    transform()->SetPosition(next);
    // Measured from the last position on a free cell, so on a blocked cell it spans several steps.
    engine::Vector3 dir = (next - _lastGoodPos).Normalized();
    SetCurrentDirection(dir);
    SyncGraphicDirection(dir);
    return true;
}

bool MovementEngine::MoveDirection(engine::Vector3 direction, float speed) {
    if (BlockMovement()) return false;
    if (direction.SqrMagnitude() <= 0.0001f) return false;
    if (!IsMoving()) SetIsMoving(true);
    engine::Vector3 dir = engine::Vector3{direction.x, direction.y, 0}.Normalized();
    // Stored before the check below, because DetectObstacle reads the current direction and must
    // test the new one.
    SetCurrentDirection(dir);
    SyncGraphicDirection(dir);
    if (UsingObstacleDetection() && DetectObstacle(speed)) return false;
    if (!IsOnBlockedCell()) _lastGoodPos = Position();
    transform()->Translate(CurrentDirection() * (engine::Time::deltaTime() * speed));
    Bound();
    return true;
}

bool MovementEngine::IsStuck() const {
    return GridServiceLink::IsInsideObstacle(Position());
}

void MovementEngine::Unstuck() {
    const Bound2D& b = MovementBound();
    Teleport({b.XHigh, (b.YLow + b.YHigh) / 2, 0});
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::MovementEngine);
