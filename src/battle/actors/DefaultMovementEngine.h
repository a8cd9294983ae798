/*
 * Stands in for a movement part through the same interface: requests to move, turn or teleport are
 * dropped or refused, and queries other than the bound return fixed answers. The bound is the only
 * state; it is set by SetMovementBound or through the reference that MovementBound returns, and no
 * method here applies it to a position. Code that starts a move must read the returned value
 * rather than wait for a callback.
 */
#pragma once
// The shared do-nothing movement part of units without one: they never move, report themselves
// blocked and static, and face left. The movement bound is stored, and shared by all such units.
#include "battle/actors/IMovementEngine.h"

namespace Framework::Character {

class DefaultMovementEngine final : public IMovementEngine {
public:
    static DefaultMovementEngine& NullMovement();

    float DirectionSign() const override { return -1; }
    engine::Vector3 FacingDirection() const override { return {1, 0, 0}; }
    void SetSpeed(float) override {}
    float Speed() const override { return 0; }
    void SetBlockMovement(bool) override {}
    // Stays true after SetBlockMovement(false), so the block cannot be lifted.
    bool BlockMovement() const override { return true; }
    void SetMovementBound(const Bound2D& bound) override { _bounds = bound; }
    // Writable reference into the shared instance: a change made through it for one unit shows up
    // for the others as well.
    Bound2D& MovementBound() override { return _bounds; }
    int ObstacleMask() const override { return 0; }
    void SetUsingMovementBound(bool) override {}
    bool UsingMovementBound() const override { return false; }
    void SetUsingUnstuck(bool) override {}
    bool UsingUnstuck() const override { return false; }
    void SetUsingObstacleDetection(bool) override {}
    bool UsingObstacleDetection() const override { return false; }
    void SetIsMoving(bool) override {}
    bool IsMoving() const override { return false; }
    void SetStatic(bool) override {}
    bool Static() const override { return true; }
    bool ReachBoundLeft() const override { return false; }
    bool ReachBoundRight() const override { return false; }
    bool ReachBoundTop() const override { return false; }
    bool ReachBoundBottom() const override { return false; }
    bool ReachBound() const override { return false; }
    void SetCurrentDirection(engine::Vector3) override {}
    engine::Vector3 CurrentDirection() const override { return {}; }
    Cell CurrentCell() const override { return {}; }
    engine::Vector3 CurrentCellCenter() const override { return {}; }
    void Initialize(Actor*) override {}
    void Teleport(engine::Vector3) override {}
    void SyncGraphicDirection(engine::Vector3) override {}
    void FlipGraphicDirection() override {}
    void LookAt(engine::Vector3) override {}
    // Hands the position back unclamped, whatever bound is stored: with a bound ending at x = 5, a
    // position at x = 9 still comes back as 9.
    engine::Vector3 Bound(engine::Vector3 position) const override { return position; }
    void Bound() override {}
    void Bound(const Bound2D&) override {}
    // The OnComplete argument is discarded uncalled in all three tween methods and -1 is returned
    // at once; a caller that goes on only from the callback would never go on.
    int ForceMoveTweening(engine::Vector3, float, OnComplete, bool, bool, int) override { return -1; }
    int MoveTweening(engine::Vector3, float, OnComplete) override { return -1; }
    int MoveTweeningLocal(engine::Vector3, float, OnCompleteObject) override { return -1; }
    // False for every position, even the one the unit stands on.
    bool CheckingPositionAvailable(engine::Vector3) const override { return false; }
    bool CheckingObstacleAhead() const override { return false; }
    bool IsOnBlockedCell() const override { return false; }
    bool MoveTo(engine::Vector3) override { return false; }
    bool MoveDirection(engine::Vector3) override { return false; }
    void Tick() override {}
    void CopyState(IMovementEngine*) override {}
    bool MoveTo(engine::Vector3, float) override { return false; }
    bool MoveDirection(engine::Vector3, float) override { return false; }
    bool IsStuck() const override { return false; }
    void Unstuck() override {}

private:
    Bound2D _bounds;
};

}  // namespace Framework::Character
