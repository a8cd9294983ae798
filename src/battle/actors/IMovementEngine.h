#pragma once
// The movement part of a unit: position and facing change only through it. Positions are world
// positions in the 2D plane; speeds are world units per second and every step uses the frame's delta.
// Facing: the drawn art faces left; DirectionSign is +1 facing right, -1 facing left.
#include <functional>

#include "battle/actors/pathfinding/grid/Vector3Int.h"
#include "engine/Math.h"
#include "framework/util/Bound2D.h"

namespace engine {
class GameObject;
}

namespace Framework::Character {

class Actor;

class IMovementEngine {
public:
    using Cell = GridLib::Vector3Int;
    using Bound2D = BrackwynGames::Util::Bound2D;
    using OnComplete = std::function<void()>;
    using OnCompleteObject = std::function<void(engine::GameObject*)>;
    virtual ~IMovementEngine() = default;

    virtual float DirectionSign() const = 0;
    virtual engine::Vector3 FacingDirection() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float Speed() const = 0;
    virtual void SetBlockMovement(bool value) = 0;
    virtual bool BlockMovement() const = 0;
    virtual void SetMovementBound(const Bound2D& bound) = 0;
    virtual Bound2D& MovementBound() = 0;
    virtual int ObstacleMask() const = 0;
    virtual void SetUsingMovementBound(bool value) = 0;
    virtual bool UsingMovementBound() const = 0;
    virtual void SetUsingUnstuck(bool value) = 0;
    virtual bool UsingUnstuck() const = 0;
    virtual void SetUsingObstacleDetection(bool value) = 0;
    virtual bool UsingObstacleDetection() const = 0;
    // Setting false also turns CurrentDirection to the facing direction.
    virtual void SetIsMoving(bool value) = 0;
    virtual bool IsMoving() const = 0;
    virtual void SetStatic(bool value) = 0;
    virtual bool Static() const = 0;
    virtual bool ReachBoundLeft() const = 0;
    virtual bool ReachBoundRight() const = 0;
    virtual bool ReachBoundTop() const = 0;
    virtual bool ReachBoundBottom() const = 0;
    virtual bool ReachBound() const = 0;
    virtual void SetCurrentDirection(engine::Vector3 direction) = 0;
    virtual engine::Vector3 CurrentDirection() const = 0;
    virtual Cell CurrentCell() const = 0;
    virtual engine::Vector3 CurrentCellCenter() const = 0;
    virtual void Initialize(Actor* actor) = 0;
    // Sets the position exactly: no clamping, no facing change.
    virtual void Teleport(engine::Vector3 position) = 0;
    virtual void SyncGraphicDirection(engine::Vector3 direction) = 0;
    virtual void FlipGraphicDirection() = 0;
    virtual void LookAt(engine::Vector3 position) = 0;
    virtual engine::Vector3 Bound(engine::Vector3 position) const = 0;
    virtual void Bound() = 0;
    virtual void Bound(const Bound2D& bounds) = 0;
    // Tweened moves: the tween's id, or -1 when refused.
    virtual int ForceMoveTweening(engine::Vector3 position, float duration, OnComplete onComplete,
                                  bool checkingObstacle, bool syncGraphicDirection, int easeType) = 0;
    virtual int MoveTweening(engine::Vector3 position, float duration, OnComplete onComplete) = 0;
    virtual int MoveTweeningLocal(engine::Vector3 localPosition, float duration,
                                  OnCompleteObject onComplete) = 0;
    virtual bool CheckingPositionAvailable(engine::Vector3 position) const = 0;
    virtual bool CheckingObstacleAhead() const = 0;
    virtual bool IsOnBlockedCell() const = 0;
    // One movement step at the engine's speed; true when taken as a step (even without moving).
    virtual bool MoveTo(engine::Vector3 position) = 0;
    virtual bool MoveDirection(engine::Vector3 direction) = 0;
    virtual void Tick() = 0;
    // Takes BlockMovement and Speed from the other engine.
    virtual void CopyState(IMovementEngine* other) = 0;
    virtual bool MoveTo(engine::Vector3 position, float speed) = 0;
    virtual bool MoveDirection(engine::Vector3 direction, float speed) = 0;
    virtual bool IsStuck() const = 0;
    virtual void Unstuck() = 0;
};

}  // namespace Framework::Character
