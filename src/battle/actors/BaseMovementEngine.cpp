/*
 * Moves a unit by tweens, turns its graphic left or right and answers questions about its place on
 * the grid and within its movement bound. Initialize comes first, as it fetches the grid for the
 * agent layer and the "Graphic" child that the facing methods rotate. The tween methods share one
 * path: refuse or work out a direction, store it, face it, mark the unit as moving, then start the
 * tween and return its id. The stored direction is also what CheckingObstacleAhead tests.
 */
#include "battle/actors/BaseMovementEngine.h"

#include <algorithm>

#include "battle/actors/GridServiceLink.h"
#include "battle/actors/pathfinding/GridContainer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/util/Constants.h"

namespace Framework::Character {

void BaseMovementEngine::Fields(engine::FieldVisitor& f) {
    f("_agentLayer", _agentLayer);
    f.LayerMask("_obstacleMask", _obstacleMask);
    f("_speed", _speed);
    f("_lockFacingDirection", _lockFacingDirection);
    f("_usingUnstuck", _usingUnstuck);
    f("_usingObstacleDetection", _usingObstacleDetection);
    f("_blockMovement", _blockMovement);
    f("_usingMovementBound", _usingMovementBound);
    f("_movementBound", *_movementBound);
}

void BaseMovementEngine::SetGrid(PathFinding::GridContainer* grid) {
    _grid = grid;
}

void BaseMovementEngine::Initialize(Actor*) {
    _grid = GridServiceLink::GridFor(_agentLayer);
    _trans = transform();
    _graphicTrans = _trans->Find("Graphic");
    // The graphic must be found before this call, or the starting direction, to the right, would
    // not reach its rotation.
    SyncGraphicDirection({1, 0, 0});
}

engine::Vector3 BaseMovementEngine::Position() const {
    // Falls back to the component's own transform until Initialize has cached it.
    return _trans ? _trans->position() : transform()->position();
}

void BaseMovementEngine::SetIsMoving(bool value) {
    _isMoving = value;
    // On stopping, the travel direction gives way to the facing, so an obstacle check on a
    // standing unit looks where it faces.
    if (!value) _currentDirection = FacingDirection();
}

// The four edge tests ask for near equality, so a unit beyond an edge does not count as having
// reached it. The clamp in Bound sets a stray unit exactly on the edge, where they hold.
bool BaseMovementEngine::ReachBoundLeft() const {
    return engine::math::Approximately(Position().x, _movementBound->XLow);
}
bool BaseMovementEngine::ReachBoundRight() const {
    return engine::math::Approximately(Position().x, _movementBound->XHigh);
}
bool BaseMovementEngine::ReachBoundTop() const {
    return engine::math::Approximately(Position().y, _movementBound->YHigh);
}
bool BaseMovementEngine::ReachBoundBottom() const {
    return engine::math::Approximately(Position().y, _movementBound->YLow);
}
bool BaseMovementEngine::ReachBound() const {
    return ReachBoundBottom() || ReachBoundLeft() || ReachBoundRight() || ReachBoundTop();
}

IMovementEngine::Cell BaseMovementEngine::CurrentCell() const {
    PathFinding::GridContainer* g = _grid.Get();
    return g ? g->WorldToCell(Position()) : Cell{};
}

engine::Vector3 BaseMovementEngine::CurrentCellCenter() const {
    PathFinding::GridContainer* g = _grid.Get();
    return g ? g->CellToWorld(CurrentCell()) : engine::Vector3{};
}

// Sets the position directly, with no check of grid, bound or movement block.
void BaseMovementEngine::Teleport(engine::Vector3 position) {
    transform()->SetPosition(position);
}

void BaseMovementEngine::ApplyGraphicYaw() {
    // The two yaws, made once: facing is set every frame a unit walks.
    static const engine::Quaternion facingRight = engine::Quaternion::Euler(0, 180.0f, 0);
    // The graphic faces left when unrotated, so turning right takes the half turn.
    static const engine::Quaternion facingLeft = engine::Quaternion::Euler(0, 0.0f, 0);
    if (engine::Transform* g = _graphicTrans.Get())
        g->SetLocalRotation(_directionSign > 0 ? facingRight : facingLeft);
}

void BaseMovementEngine::SyncGraphicDirection(engine::Vector3 direction) {
    if (_lockFacingDirection) return;
    _currentDirection = direction;
    // Straight up or down, with x at 0, counts as right.
    _directionSign = direction.x < 0 ? -1.0f : 1.0f;
    ApplyGraphicYaw();
}

// Turns only the graphic; the stored direction, and with it the obstacle check, stays as it was.
void BaseMovementEngine::FlipGraphicDirection() {
    if (_lockFacingDirection) return;
    _directionSign = -_directionSign;
    ApplyGraphicYaw();
}

void BaseMovementEngine::LookAt(engine::Vector3 position) {
    if (_lockFacingDirection) return;
    SyncGraphicDirection(position - Position());
}

// std::clamp needs its low end not above its high end, so the upper limit is raised when the two
// are reversed: with XLow 2 and XHigh -1 the range becomes 2 to 2 and x ends at 2.
engine::Vector3 BaseMovementEngine::Bound(engine::Vector3 position) const {
    if (!_usingMovementBound) return position;
    position.x =
        std::clamp(position.x, _movementBound->XLow, std::max(_movementBound->XLow, _movementBound->XHigh));
    position.y =
        std::clamp(position.y, _movementBound->YLow, std::max(_movementBound->YLow, _movementBound->YHigh));
    return position;
}

void BaseMovementEngine::Bound() {
    Bound(*_movementBound);
}

void BaseMovementEngine::Bound(const Bound2D& bounds) {
    if (!_usingMovementBound) return;
    engine::Vector3 p = Position();
    p.x = std::clamp(p.x, bounds.XLow, std::max(bounds.XLow, bounds.XHigh));
    p.y = std::clamp(p.y, bounds.YLow, std::max(bounds.YLow, bounds.YHigh));
    transform()->SetPosition(p);
}

// Returns the tween's id, or -1 when the move is refused, in which case onComplete is not called.
// It does not look at _blockMovement, and the grid check is the caller's choice.
int BaseMovementEngine::ForceMoveTweening(engine::Vector3 position, float duration, OnComplete onComplete,
                                          bool checkingObstacle, bool syncGraphicDirection, int easeType) {
    if (_static || gameObject()->CompareTag(Constants::TAG_OBSTACLE)) return -1;
    if (checkingObstacle && !CheckingPositionAvailable(position)) return -1;
    engine::Vector3 target{position.x, position.y, 0};
    engine::Vector3 dir = (target - Position()).Normalized();
    // Stored here as well because SyncGraphicDirection may be skipped, or return early when the
    // facing is locked.
    _currentDirection = dir;
    if (syncGraphicDirection) SyncGraphicDirection(dir);
    MarkMoving();
    // The tween may outlast this component, so each step checks the reference before clamping the
    // unit to its bound.
    engine::Ref<BaseMovementEngine> self = this;
    engine::Tween t = engine::Tweens::Current().MoveTo(transform(), target, duration);
    // easeType is a plain number from the caller; one that names no easing gets the default
    // instead of a bad cast.
    t.Easing(engine::ease::IsValid(easeType) ? static_cast<engine::Ease>(easeType) : engine::Ease::Default);
    t.EachStep([self] {
        if (self) self->Bound();
    });
    t.WhenDone([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    return t.id();
}

// The stricter move: it respects _blockMovement and always requires an available target, but does
// not clamp along the way.
int BaseMovementEngine::MoveTweening(engine::Vector3 position, float duration, OnComplete onComplete) {
    if (gameObject()->CompareTag(Constants::TAG_OBSTACLE) || _blockMovement) return -1;
    if (!CheckingPositionAvailable(position)) return -1;
    engine::Vector3 target{position.x, position.y, 0};
    engine::Vector3 dir = (target - Position()).Normalized();
    _currentDirection = dir;
    SyncGraphicDirection(dir);
    MarkMoving();
    engine::Tween t = engine::Tweens::Current().MoveTo(transform(), target, duration);
    t.WhenDone([onComplete = std::move(onComplete)] {
        if (onComplete) onComplete();
    });
    return t.id();
}

// Target and direction are in the parent's space, and the target cell is not checked.
int BaseMovementEngine::MoveTweeningLocal(engine::Vector3 localPosition, float duration,
                                          OnCompleteObject onComplete) {
    if (gameObject()->CompareTag(Constants::TAG_OBSTACLE) || _blockMovement) return -1;
    engine::Vector3 target{localPosition.x, localPosition.y, 0};
    engine::Vector3 dir = (target - transform()->localPosition()).Normalized();
    _currentDirection = dir;
    SyncGraphicDirection(dir);
    MarkMoving();
    // Held by reference so that the callback receives null if the object is gone by the time the
    // tween ends.
    engine::Ref<engine::GameObject> object = gameObject();
    engine::Tween t = engine::Tweens::Current().LocalMoveTo(transform(), target, duration);
    t.WhenDone([object, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(object.Get());
    });
    return t.id();
}

bool BaseMovementEngine::CheckingPositionAvailable(engine::Vector3 position) const {
    // Without a grid there is no walkable cell to stand on.
    PathFinding::GridContainer* g = _grid.Get();
    return g && g->IsWorldPositionAvailable(position) && _movementBound->Contains(position);
}

// Without a grid nothing counts as an obstacle, while CheckingPositionAvailable then refuses every
// target.
bool BaseMovementEngine::CheckingObstacleAhead() const {
    PathFinding::GridContainer* g = _grid.Get();
    return g && !g->IsWalkableCellDirection(g->WorldToCell(Position()), _currentDirection);
}

bool BaseMovementEngine::IsOnBlockedCell() const {
    PathFinding::GridContainer* g = _grid.Get();
    return g && !g->IsWorldPositionAvailable(Position());
}

void BaseMovementEngine::Tick() {
    if (!_usingUnstuck) return;
    _stuckTimer += engine::Time::deltaTime();
    if (_stuckTimer < CheckingStuckPeriod) return;
    // Starts again from zero rather than carrying the excess over, so a long frame leads to one
    // check, not several.
    _stuckTimer = 0;
    if (IsStuck()) Unstuck();
}

// Takes over only the movement block and the speed; grid, facing and bound remain this engine's
// own.
void BaseMovementEngine::CopyState(IMovementEngine* other) {
    if (!other) return;
    _blockMovement = other->BlockMovement();
    _speed = other->Speed();
}

}  // namespace Framework::Character
