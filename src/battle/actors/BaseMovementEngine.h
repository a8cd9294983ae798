/*
 * Keeps the movement state of one actor behind IMovementEngine, while derived engines supply the
 * moves that take an explicit speed. Callers set speed, flags and bound through plain setters, and
 * the one-argument MoveTo and MoveDirection pass the stored speed on to those derived moves. The
 * bound sits behind a shared pointer, so several engines can keep to one bound object. The other
 * settings are plain members of each engine.
 */
#pragma once
// What every movement engine shares: speed, the movement bound, the blocking flags, facing and the turn
// of the "Graphic" child (a yaw of 180 degrees faces right, since the art faces left), grid-cell
// queries, tweened moves and the periodic stuck check. Concrete engines make the movement steps.
#include <memory>

#include "battle/actors/IMovementEngine.h"
#include "battle/actors/pathfinding/AgentLayer.h"
#include "engine/Component.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}
namespace Framework::PathFinding {
class GridContainer;
}

namespace Framework::Character {

class BaseMovementEngine : public engine::Behaviour, public IMovementEngine {
public:
    static constexpr float CheckingStuckPeriod = 1.0f;

    PathFinding::AgentLayer AgentLayer() const { return _agentLayer; }
    // May be null, since the field starts empty, so check the result before use.
    PathFinding::GridContainer* Grid() const { return _grid.Get(); }
    void SetGrid(PathFinding::GridContainer* grid);
    engine::Transform* CachedTransform() const { return _trans; }
    bool LockFacingDirection() const { return _lockFacingDirection; }

    float DirectionSign() const override { return _directionSign; }
    // The sign becomes the x component: 1 gives (1, 0, 0) and -1 gives (-1, 0, 0). Vertical
    // movement never shows here; CurrentDirection holds the full vector.
    engine::Vector3 FacingDirection() const override { return {_directionSign, 0, 0}; }
    void SetSpeed(float speed) override { _speed = speed; }
    float Speed() const override { return _speed; }
    // Stores the flag and nothing more: the call itself neither ends a running tween nor clears
    // _isMoving.
    void SetBlockMovement(bool value) override { _blockMovement = value; }
    bool BlockMovement() const override { return _blockMovement; }
    // Writes through the pointer instead of replacing it, so engines joined by ShareMovementBound
    // see the new values too.
    void SetMovementBound(const Bound2D& bound) override { *_movementBound = bound; }
    // A live reference: edits reach each engine that shares the bound. Don't hold it across
    // ShareMovementBound, which may free the old bound object.
    Bound2D& MovementBound() override { return *_movementBound; }
    const Bound2D& MovementBound() const { return *_movementBound; }
    // From now on this engine keeps to the very bound of source: a later change of either shows in both.
    void ShareMovementBound(const BaseMovementEngine& source) { _movementBound = source._movementBound; }
    int ObstacleMask() const override { return _obstacleMask; }
    void SetUsingMovementBound(bool value) override { _usingMovementBound = value; }
    bool UsingMovementBound() const override { return _usingMovementBound; }
    void SetUsingUnstuck(bool value) override { _usingUnstuck = value; }
    bool UsingUnstuck() const override { return _usingUnstuck; }
    void SetUsingObstacleDetection(bool value) override { _usingObstacleDetection = value; }
    bool UsingObstacleDetection() const override { return _usingObstacleDetection; }
    void SetIsMoving(bool value) override;
    bool IsMoving() const override { return _isMoving; }
    void SetStatic(bool value) override { _static = value; }
    bool Static() const override { return _static; }
    bool ReachBoundLeft() const override;
    bool ReachBoundRight() const override;
    bool ReachBoundTop() const override;
    bool ReachBoundBottom() const override;
    bool ReachBound() const override;
    void SetCurrentDirection(engine::Vector3 direction) override { _currentDirection = direction; }
    engine::Vector3 CurrentDirection() const override { return _currentDirection; }
    Cell CurrentCell() const override;
    engine::Vector3 CurrentCellCenter() const override;
    void Initialize(Actor* actor) override;
    void Teleport(engine::Vector3 position) override;
    void SyncGraphicDirection(engine::Vector3 direction) override;
    void FlipGraphicDirection() override;
    void LookAt(engine::Vector3 position) override;
    engine::Vector3 Bound(engine::Vector3 position) const override;
    void Bound() override;
    void Bound(const Bound2D& bounds) override;
    int ForceMoveTweening(engine::Vector3 position, float duration, OnComplete onComplete,
                          bool checkingObstacle, bool syncGraphicDirection, int easeType) override;
    int MoveTweening(engine::Vector3 position, float duration, OnComplete onComplete) override;
    int MoveTweeningLocal(engine::Vector3 localPosition, float duration,
                          OnCompleteObject onComplete) override;
    bool CheckingPositionAvailable(engine::Vector3 position) const override;
    bool CheckingObstacleAhead() const override;
    bool IsOnBlockedCell() const override;
    // The speed is read at the time of the call, so SetSpeed affects the next step. The
    // two-argument overload is found through the using declarations below; without them the
    // overrides here would hide it.
    bool MoveTo(engine::Vector3 position) override { return MoveTo(position, _speed); }
    bool MoveDirection(engine::Vector3 direction) override { return MoveDirection(direction, _speed); }
    void Tick() override;
    void CopyState(IMovementEngine* other) override;
    using IMovementEngine::MoveDirection;
    using IMovementEngine::MoveTo;

    void Fields(engine::FieldVisitor& f) override;

protected:
    engine::Vector3 Position() const;
    // The graphic's yaw for the current facing sign.
    void ApplyGraphicYaw();
    // Sets the flag alone, without the side effect of SetIsMoving.
    void MarkMoving() { _isMoving = true; }

private:
    PathFinding::AgentLayer _agentLayer = PathFinding::AgentLayer::SMALL;
    int _obstacleMask = 0;
    float _speed = 0;
    bool _lockFacingDirection = false;
    // Unstucking, obstacle detection and the movement bound start switched on, so an engine that
    // must ignore one of them has to turn it off explicitly.
    bool _usingUnstuck = true;
    bool _usingObstacleDetection = true;
    bool _blockMovement = false;
    bool _usingMovementBound = true;
    // Dereferenced without a check, so it must never become null. Creating a bound here and
    // copying another engine's pointer in ShareMovementBound both keep to that.
    std::shared_ptr<Bound2D> _movementBound = std::make_shared<Bound2D>();
    bool _isMoving = false;
    engine::Transform* _trans = nullptr;  // the actor's root: lives as long as this component
    engine::Ref<engine::Transform> _graphicTrans;
    engine::Vector3 _currentDirection{};
    float _stuckTimer = 0;
    // Keep it at 1 or -1, or FacingDirection no longer returns a unit vector.
    float _directionSign = 1;
    bool _static = false;
    engine::Ref<PathFinding::GridContainer> _grid;
};

}  // namespace Framework::Character
