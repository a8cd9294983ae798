/*
 * Switches between walking and resting on _reachTarget, which is set by arrival or by the moving
 * time running out. DrawDestination supplies the goal on entry and again after each rest. The
 * timers advance only in Execute, and Enter and Exit both clear them, so a visit starts without
 * time left over from the last one.
 */
#include "battle/actors/states/ActorRandomMovement.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "framework/util/ExtensionVector3.h"
#include "framework/util/MathUtils.h"

namespace Framework::Character {

using BrackwynGames::Util::MathUtils;

void ActorRandomMovement::Fields(engine::FieldVisitor& f) {
    f("_global", _global);
    f("_randomArea", _randomArea);
    f("_restDuration", _restDuration);
    f("_maxMovingDuration", _maxMovingDuration);
}

void ActorRandomMovement::DrawDestination() {
    Actor* actor = machine();
    if (!actor) return;
    IMovementEngine* movement = actor->MovementEngine();
    const auto& bound = movement->MovementBound();
    engine::Vector3 position = actor->CachedTransform()->position();
    if (_global) {
        _destination = MathUtils::RandomPointInBound2D(bound);
    } else {
        // The drawn point is an offset: (2, 1) for a unit at (5, 5) gives (7, 6), which is then
        // limited by the movement bound and the unit's size.
        _destination = MathUtils::Bound2D(position + MathUtils::RandomPointInBound2D(_randomArea), bound,
                                          actor->Width(), -actor->Width(), actor->Height(), -actor->Height());
    }
    // Falling back to the unit's own position makes the arrival test pass almost at once, so the
    // unit rests and draws again instead of walking to a blocked point.
    if (!movement->CheckingPositionAvailable(_destination)) _destination = position;
}

void ActorRandomMovement::Enter() {
    State<Actor>::Enter();
    _reachTarget = false;
    _restTimer = 0;
    _movingTimer = 0;
    DrawDestination();
}

void ActorRandomMovement::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    float dt = engine::Time::deltaTime();
    // Advances during rests as well as walks, and wraps to zero at the maximum.
    _movingTimer += dt;
    if (_movingTimer >= _maxMovingDuration) {
        IsMovingDurationEnd = true;
        _movingTimer = 0;
    }
    if (_reachTarget) {
        _restTimer += dt;
        actor->AnimationEngine()->ChangeAnimation("idle", true);
        if (_restTimer >= _restDuration) {
            _restTimer = 0;
            _reachTarget = false;
            IsMovingDurationEnd = false;
            DrawDestination();
        }
        return;
    }
    // A timed-out walk gives no further move order; the idle animation and the rest timer begin
    // with the next Execute.
    if (IsMovingDurationEnd) {
        _reachTarget = true;
        return;
    }
    actor->AnimationEngine()->ChangeAnimation("run", true);
    actor->MovementEngine()->MoveTo(_destination);
    if (ExtensionVector3::Compare(actor->CachedTransform()->position(), _destination)) _reachTarget = true;
}

void ActorRandomMovement::Exit() {
    State<Actor>::Exit();
    _restTimer = 0;
    _movingTimer = 0;
    // Left true outside the state, so ReachTaget() reports true until Enter clears it.
    _reachTarget = true;
    IsMovingDurationEnd = false;
    if (Actor* actor = machine()) actor->AnimationEngine()->ChangeAnimation("idle", true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorRandomMovement);
