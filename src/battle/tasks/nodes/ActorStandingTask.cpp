/*
 * Stops the caster, blocks its movement and puts it in the empty state, then waits in Run until
 * the pose has played and the extra time has passed. End gives movement and the default state
 * back, so Begin and End must stay paired.
 */
#include "battle/tasks/nodes/ActorStandingTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Tasks {

void ActorStandingTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_duration", _duration);
}

void ActorStandingTask::Begin() {
    SkillTask::Begin();
    _timer = 0;
    Character::Actor* caster = Caster();
    if (!caster) return;
    caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
    caster->ChangeToEmptyState();
}

void ActorStandingTask::Run() {
    SkillTask::Run();
    Character::Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    Character::IAnimationEngine* anim = caster->AnimationEngine();
    // Time counts only in frames where the pose is set and its cycle is complete. With a _duration
    // of 0 the first such frame ends the task.
    if (!anim->EnsureSetAnimation(_animation, true) || !anim->IsCurrentAnimationComplete()) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _duration) return;
    SetIsCompleted(true);
    _timer = 0;
}

void ActorStandingTask::End() {
    SkillTask::End();
    Character::Actor* caster = Caster();
    if (!caster) return;
    // A status that blocks movement may still be active; the block then stays in place.
    if (!caster->StatusEngine()->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        caster->MovementEngine()->SetBlockMovement(false);
    caster->BackToDefaultState();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::ActorStandingTask);
