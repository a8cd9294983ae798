/*
 * Checks how far the caster's current enemy is and, when it is close enough, shifts it slightly
 * down, spawns a pooled holder on the same spot and hands the enemy over to it. Begin does all of
 * this in one call; what can outlive it is a delayed callback that hides the captive. That
 * callback works on its own references and reads none of the task's fields, so a new Begin may
 * overwrite _target in the meantime.
 */
#include "battle/tasks/nodes/CaptureTargetTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/actors/capture/CaptureTarget.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/attributes/BaseMinionAttributeSetter.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Tasks {

using Character::Actor;

void CaptureTargetTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_checkingRadius", _checkingRadius);
    f("_blockObjectTemplate", _blockObjectTemplate);
    f("_attributeSetter", _attributeSetter);
    f("_delayDisappear", _delayDisappear);
}

void CaptureTargetTask::Begin() {
    SkillTask::Begin();
    Actor* caster = Caster();
    _target = caster ? caster->TargetFinder()->CurrentTargetEnemy() : nullptr;
    Actor* target = _target.Get();
    // Squared length against the field as it stands, with no root taken: an offset of 1 across and
    // 1 up gives 2, which passes a _checkingRadius of 2.25.
    if (target &&
        (target->CachedTransform()->position() - caster->CachedTransform()->position()).SqrMagnitude() <=
            _checkingRadius)
        Capture(target, caster);
    SetIsCompleted(true);
}

void CaptureTargetTask::Capture(Actor* target, Actor* caster) {
    engine::Vector3 spot = target->CachedTransform()->position();
    spot.y -= 0.2f;
    target->MovementEngine()->Teleport(spot);
    engine::GameObject* go = BrackwynGames::Pooling::PoolFactory::Spawn(_blockObjectTemplate.Get(), spot,
                                                                        engine::Quaternion::Identity());
    auto* holderActor = go ? go->GetInterface<Actor>() : nullptr;
    auto* holder = go ? go->GetComponent<Character::CaptureTarget>() : nullptr;
    // The spawned template must provide both an actor and a capture component, since the steps
    // below use the two together.
    if (!holderActor || !holder) return;
    holderActor->ChangeTeam(caster->TeamId());
    if (Attributes::BaseMinionAttributeSetter* setter = _attributeSetter.Get())
        setter->SetAttributes(holderActor, caster);
    // Zero or less passes true and needs no timer; a positive delay passes false and leaves the
    // hiding to the callback below.
    if (_delayDisappear <= 0) {
        holder->Capture(target, true);
        return;
    }
    holder->Capture(target, false);
    // The captive of this capture vanishes, and only while this holder still keeps it: a later begin
    // may have caught another target, and a holder that fell early has given its captive back.
    engine::Ref<Actor> captive = target;
    engine::Ref<Character::CaptureTarget> keeper = holder;
    engine::Tweens::Current()
        .After(_delayDisappear,
               [captive, keeper] {
                   Actor* a = captive.Get();
                   Character::CaptureTarget* h = keeper.Get();
                   if (a && h && h->Target() == a) a->SetActiveGraphic(false);
               })
        .Bind(holder);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::CaptureTargetTask);
