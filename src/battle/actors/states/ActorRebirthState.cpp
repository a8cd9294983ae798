/*
 * Runs in two phases split by ReachTarget: move orders to RebirthPosition until close enough, then
 * the ritual animation on each later Execute. The protective settings are applied once, in the
 * call that detects arrival, and Exit reverses them.
 */
#include "battle/actors/states/ActorRebirthState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorRebirthState::Fields(engine::FieldVisitor& f) {
    f("_minDist", _minDist);
    f("_movingAnimation", _movingAnimation);
    f("_ritualAnimation", _ritualAnimation);
}

void ActorRebirthState::Enter() {
    State<Actor>::Enter();
    // Cleared on entry so that an arrival from an earlier visit does not skip the walk.
    ReachTarget = false;
}

void ActorRebirthState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    if (ReachTarget) {
        actor->AnimationEngine()->ChangeAnimation(_ritualAnimation, true);
        return;
    }
    actor->AnimationEngine()->ChangeAnimation(_movingAnimation, true);
    actor->MovementEngine()->MoveTo(RebirthPosition);
    // A _minDist of 4 therefore accepts arrival within 2 units, and the default 0 demands the
    // exact position.
    if ((actor->CachedTransform()->position() - RebirthPosition).SqrMagnitude() <= _minDist) {
        actor->SetActiveCollider(false);
        if (IHealth* health = actor->Health()) health->SetInvincible(true);
        actor->SetActiveHealthBar(false);
        actor->StatusEngine()->ClearAllStatus(false);
        actor->StatusEngine()->SetIsLocked(true);
        ReachTarget = true;
    }
}

void ActorRebirthState::Exit() {
    State<Actor>::Exit();
    Actor* actor = machine();
    if (!actor) return;
    // Undone without looking at ReachTarget, so leaving during the walk also ends with these
    // settings at their normal values.
    if (IHealth* health = actor->Health()) health->SetInvincible(false);
    actor->SetActiveHealthBar(true);
    actor->StatusEngine()->SetIsLocked(false);
    // This class never takes this lock itself; it releases one taken elsewhere.
    actor->SetLockStateTransitions(false);
    actor->SetActiveCollider(true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorRebirthState);
