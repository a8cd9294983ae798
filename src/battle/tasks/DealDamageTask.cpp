/*
 * Does all its work in Begin, so the task needs neither an animation nor a later frame.
 */
#include "battle/tasks/DealDamageTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void DealDamageTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_damageDealer", _damageDealer);
}

void DealDamageTask::EngineAwake() {
    SkillTask::EngineAwake();
    // A dealer set in the fields wins; otherwise the one on this object is used.
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
}

void DealDamageTask::Begin() {
    SkillTask::Begin();
    Character::Actor* caster = Caster();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (caster && dealer)
        if (Character::Actor* target = caster->TargetFinder()->CurrentTargetEnemy())
            dealer->DealDamage(caster, target, SkillId());
    // Completes even without a caster, dealer or target, so the step never waits for one.
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::DealDamageTask);
