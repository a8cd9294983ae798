/*
 * Gives its orders once in Enter and has no Execute or Exit of its own, so the loop plays on until
 * something else changes the animation.
 */
#include "battle/actors/states/ActorIdleState.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ActorIdleState::Fields(engine::FieldVisitor& f) {
    f("_idleAnimation", _idleAnimation);
}

void ActorIdleState::Enter() {
    State<Actor>::Enter();
    Actor* actor = machine();
    if (!actor) return;
    actor->MovementEngine()->SetIsMoving(false);
    actor->AnimationEngine()->ChangeAnimation(_idleAnimation, true);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorIdleState);
