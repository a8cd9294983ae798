/*
 * Walks a unit towards a point and switches to a requested grid path when a registered obstacle
 * lies ahead. MoveTo chooses on each call between a straight step and the next piece of the path;
 * the answer to a request arrives through OnFindingPathComplete, which fills the path that
 * FollowPath consumes. The flags for avoiding and waiting carry the mode from one call to the
 * next.
 */
#include "battle/actors/PathFinder.h"

#include <array>

#include "battle/actors/Actor.h"
#include "battle/actors/GridServiceLink.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Physics2D.h"
#include "framework/util/ExtensionVector3.h"

namespace Framework::Character {

namespace {
constexpr float kHeldOffTime = 0.5f;
}  // namespace

void PathFinder::Initialize(Actor* actor) {
    BaseMovementEngine::Initialize(actor);
    _actor = actor;
}

void PathFinder::OnDisable() {
    _avoidingObstacle = false;
    _currentIndex = 0;
    _hasPath = false;
    _path.clear();
}

void PathFinder::DropPath() {
    _avoidingObstacle = false;
    _currentIndex = 0;
    _hasPath = false;
    _path.clear();
}

// Takes one step towards the target with no obstacle test, so the caller must have settled that
// the way is acceptable. The bound is applied before the step, if in use, and again after it,
// because the step itself can leave the area.
bool PathFinder::StraightStep(engine::Vector3 target, engine::Vector3 dir, float speed, bool freeCell) {
    if (UsingMovementBound()) {
        const engine::Vector3 before = Position();
        Bound();
        freeCell = freeCell && Position() == before;  // the bound moved the unit: its cell is asked again
    }
    SetCurrentDirection({dir.x, dir.y, 0});
    SyncGraphicDirection({dir.x, dir.y, 0});
    // A cell known to be free skips the grid lookup; otherwise the position is remembered only
    // when its cell is not blocked.
    if (freeCell || !IsOnBlockedCell()) _lastGoodPosition = Position();
    transform()->SetPosition(
        engine::Vector3::MoveTowards(Position(), {target.x, target.y, 0}, speed * engine::Time::deltaTime()));
    Bound();
    return true;
}

// Heads for the current waypoint, or moves on to the next one when it is reached; a call that
// changes waypoint takes no step. With no path, no grid or an index past the end, it drops the
// path, which returns MoveTo to straight walking.
bool PathFinder::FollowPath(float speed) {
    PathFinding::GridContainer* grid = Grid();
    if (_hasPath && grid && _currentIndex < static_cast<int>(_path.size())) {
        engine::Vector3 pos = Position();
        _waypointTime += engine::Time::deltaTime();
        // With a cell size of 0.5, a unit 0.4 from its waypoint after 0.6 seconds passes: 0.6 >
        // 0.5 and 0.16 <= 0.25. At a distance of 0.6 it keeps trying, since 0.36 > 0.25.
        const bool heldOff = _waypointTime > kHeldOffTime &&
                             (pos - _tmpDestination).SqrMagnitude() <= grid->CellSize() * grid->CellSize();
        if (ExtensionVector3::Compare(pos, _tmpDestination) || heldOff) {
            _waypointTime = 0;
            if (_currentIndex == static_cast<int>(_path.size()) - 1) {
                DropPath();
            } else {
                ++_currentIndex;
                const GridLib::GridPos& c = _path[static_cast<size_t>(_currentIndex)];
                _tmpDestination = grid->CellToWorld(c.x, c.y);
            }
        } else {
            _lastGoodPosition = pos;
            engine::Vector3 next =
                engine::Vector3::MoveTowards(pos, _tmpDestination, speed * engine::Time::deltaTime());
            transform()->SetPosition(next);
            engine::Vector3 dir = (next - _lastGoodPosition).Normalized();
            SetCurrentDirection(dir);
            SyncGraphicDirection(dir);
        }
    } else {
        DropPath();
    }
    Bound();
    return true;
}

bool PathFinder::MoveTo(engine::Vector3 position, float speed) {
    if (BlockMovement() || _waitPath) return false;
    engine::Vector3 target = Bound(position);
    if (!IsMoving()) SetIsMoving(true);
    engine::Vector3 flat{target.x, target.y, 0};
    engine::Vector3 dir = (flat - Position()).Normalized();
    // While a path is followed the requested position does not steer: the unit finishes the path
    // first, even if the target has moved meanwhile.
    if (_avoidingObstacle) return FollowPath(speed);
    PathFinding::GridContainer* grid = Grid();
    // Without a grid there is nothing to path around: the unit walks straight.
    if (!grid) return StraightStep(target, dir, speed);
    // Its cell, found once for both questions (the way ahead, and whether it stands on a free cell).
    const Cell cell = grid->WorldToCell(Position());
    // The cheap way out: when both the way ahead and the unit's own cell are free, neither a
    // raycast nor a path request is needed.
    if (grid->IsWalkableCellDirection(cell, dir) && grid->IsCellAvailable(cell))
        return StraightStep(target, dir, speed, true);
    std::array<engine::RaycastHit2D, 1> hits{};
    engine::Vector3 pos = Position();
    float width = _actor ? _actor->Width() : 0;
    int n = engine::Physics2D::RaycastNonAlloc({pos.x, pos.y}, {dir.x, dir.y}, hits,
                                               width + 2 * grid->CellSize(), ObstacleMask());
    // The grid reports something blocked, but no collider lies within the unit's width plus two
    // cells, so it may still walk closer.
    if (n == 0 || !hits[0]) {
        _avoidingObstacle = false;
        return StraightStep(target, dir, speed);
    }
    engine::Component* obstacle = GridServiceLink::ObstacleOf(hits[0].collider);
    if (!obstacle) return StraightStep(target, dir, speed);  // a collider that is no registered obstacle
    _currentObstacle = obstacle;
    Cell start = CurrentCell();
    Cell end = grid->WorldToCell(flat);
    // A target cell that is not on the obstacle's border is replaced by an exit cell on that
    // border, found from the start cell and the walking direction. The path therefore leads round
    // the obstacle, not all the way to the target.
    if (!GridServiceLink::ObstacleIsOnBorder(obstacle, grid, end))
        end = GridServiceLink::ObstacleExitBorderCell(obstacle, grid, start, dir, nullptr);
    // The callback can run after this call has returned, so it captures a Ref and tests it before
    // touching the unit.
    engine::Ref<PathFinder> self = this;
    bool accepted = GridServiceLink::RequestPath(GetInstanceID(), AgentLayer(), {start.x, start.y},
                                                 {end.x, end.y}, [self](const GridLib::GridPath& path) {
                                                     if (self) self->OnFindingPathComplete(path);
                                                 });
    if (accepted) {
        _avoidingObstacle = true;
        return FollowPath(speed);
    }
    _waitPath = true;
    _avoidingObstacle = false;
    return StraightStep(target, dir, speed);
}

// Replaces any earlier path, starts again at its first waypoint and ends the waiting mode, so
// MoveTo works again even if the delivered path is empty.
void PathFinder::OnFindingPathComplete(const GridLib::GridPath& path) {
    _currentIndex = 0;
    _path = path;  // the engine's own copy: trimming it never touches the service's cache
    _hasPath = true;
    _tmpDestination = Position();
    _waypointTime = 0;
    _waitPath = false;
    PathFinding::GridContainer* grid = Grid();
    if (UsingMovementBound() && grid) {
        // Runs from the back so that erasing does not shift the entries still to be checked: with
        // 1 and 3 of five waypoints outside the bound, 3 goes first, then 1, leaving 0, 2 and 4.
        for (size_t i = _path.size(); i-- > 0;)
            if (!MovementBound().Contains(grid->CellToWorld(_path[i].x, _path[i].y)))
                _path.erase(_path.begin() + static_cast<long>(i));
    }
    if (_path.empty())
        _avoidingObstacle = false;
    else if (grid)
        _tmpDestination = grid->CellToWorld(_path.front().x, _path.front().y);
}

// Makes no obstacle check and requests no path; only the bound limits the step. A path in progress
// is left as it is, and the next MoveTo resumes it.
bool PathFinder::MoveDirection(engine::Vector3 direction, float speed) {
    if (BlockMovement()) return false;
    if (!IsMoving()) SetIsMoving(true);
    engine::Vector3 dir = engine::Vector3{direction.x, direction.y, 0}.Normalized();
    SetCurrentDirection(dir);
    SyncGraphicDirection(dir);
    if (!IsOnBlockedCell()) _lastGoodPosition = Position();
    transform()->Translate(CurrentDirection() * (engine::Time::deltaTime() * speed));
    Bound();
    return true;
}

bool PathFinder::IsStuck() const {
    engine::Component* obstacle = _currentObstacle.Get();
    return obstacle && !_avoidingObstacle && GridServiceLink::ObstacleIsInside(obstacle, Position());
}

void PathFinder::Unstuck() {
    // With XHigh 12, YLow -3 and YHigh 5 the unit lands at (12, 1, 0).
    const Bound2D& b = MovementBound();
    Teleport({b.XHigh, (b.YLow + b.YHigh) / 2, 0});
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PathFinder);
