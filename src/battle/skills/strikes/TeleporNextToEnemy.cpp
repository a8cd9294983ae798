/*
 * Begin blocks the caster's movement and, when no event name is set, teleports at once; otherwise
 * the teleport waits for the matching animation event. Completion is separate from the teleport:
 * with an animation set, Run waits for it to finish, whether or not a target was found. End takes
 * the block off again.
 */
#include "battle/skills/strikes/TeleporNextToEnemy.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/IStatusEngine.h"
#include "battle/skills/CasterEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/animation/Event.h"

namespace Framework::Tasks {

using Character::Actor;

void TeleporNextToEnemy::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_animation", _animation);
    f("_eventName", _eventName);
    f("_front", _front);
    f("_lookAtTarget", _lookAtTarget);
}

void TeleporNextToEnemy::EngineStart() {
    SkillTask::EngineStart();
    _eventData = Skills::CasterEvents::Find(Caster(), _eventName);
    // Subscribed once at start and not per run, which is why OnAnimationEvent checks IsRunning.
    if (_eventData) SubscribeAnimationEvents(Caster());
}

void TeleporNextToEnemy::Begin() {
    SkillTask::Begin();
    Actor* caster = Caster();
    if (!caster) {
        SetIsCompleted(true);
        return;
    }
    caster->MovementEngine()->SetIsMoving(false);
    caster->MovementEngine()->SetBlockMovement(true);
    if (_eventName.empty()) {
        Teleport();
        // With an animation set the caster has already jumped, but the node stays open until Run
        // sees the animation finish.
        if (_animation.empty()) SetIsCompleted(true);
    }
}

void TeleporNextToEnemy::Run() {
    SkillTask::Run();
    if (IsCompleted() || _animation.empty()) return;
    if (Skills::CasterEvents::Finished(Caster(), _animation, false)) SetIsCompleted(true);
}

void TeleporNextToEnemy::OnAnimationEvent(engine::TrackEntry&, const engine::Event& e) {
    Actor* caster = Caster();
    if (!IsRunning() || !_eventData || e.data != _eventData || !caster ||
        !caster->AnimationEngine()->IsPlaying(_animation))
        return;
    Teleport();
}

void TeleporNextToEnemy::Teleport() {
    Actor* caster = Caster();
    // Looked up at the moment of the jump, so a target change during the animation counts. With no
    // target the caster stays where it is.
    _target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    Actor* target = _target.Get();
    if (!target) return;
    // Half the caster's width leaves room for its body. With width 2 and the target facing (1, 0),
    // a front point at x = 5 gives 6 and a rear point at x = 3 gives 2.
    engine::Vector3 step = target->MovementEngine()->FacingDirection() * (caster->Width() / 2);
    engine::Vector3 spot = _front ? target->FrontPosition() + step : target->RearPosition() - step;
    // Behind a target at the edge of the field is still on the field.
    caster->MovementEngine()->Teleport(caster->MovementEngine()->Bound(spot));
    // Has to follow the teleport, since the direction to the target depends on the new place.
    if (_lookAtTarget) caster->MovementEngine()->LookAt(target->CachedTransform()->position());
}

void TeleporNextToEnemy::End() {
    SkillTask::End();
    Actor* caster = Caster();
    // A status may have blocked movement on its own account, and lifting the block here would
    // cancel it early.
    if (caster && !caster->StatusEngine()->HasStatusWithTag(Status::StatusTag::BLOCK_MOVEMENT))
        caster->MovementEngine()->SetBlockMovement(false);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::TeleporNextToEnemy);
