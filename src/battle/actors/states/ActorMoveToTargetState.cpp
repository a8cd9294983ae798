/*
 * Chases by issuing the run animation and a move order to the target's current position on each
 * Execute, so a target that moves is followed without extra bookkeeping.
 */
#include "battle/actors/states/ActorMoveToTargetState.h"

#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/ActorIdleState.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Character {

void ActorMoveToTargetState::Fields(engine::FieldVisitor& f) {
    f("_target", _target);
}

void ActorMoveToTargetState::Execute() {
    State<Actor>::Execute();
    Actor* actor = machine();
    if (!actor) return;
    // Read again on each call, since SetTarget may replace or clear it; the null case must return
    // after changing state because the move order below dereferences the target.
    engine::Transform* target = _target.Get();
    if (!target) {
        actor->ChangeState<ActorIdleState>();
        return;
    }
    actor->AnimationEngine()->EnsureSetAnimation("run", true);
    actor->MovementEngine()->MoveTo(target->position());
}

void ActorMoveToTargetState::Exit() {
    State<Actor>::Exit();
    if (Actor* actor = machine()) actor->MovementEngine()->SetIsMoving(false);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorMoveToTargetState);
