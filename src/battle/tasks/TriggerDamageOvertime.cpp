/*
 * Counts two timers in Run, one for the node's whole duration and one for the gap between hits.
 * Each time the period is full, every enemy in sight whose position lies in the collider is hit,
 * with no memory of earlier hits.
 */
#include "battle/tasks/TriggerDamageOvertime.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

using Character::Actor;

void TriggerDamageOvertime::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_duration", _duration);
    f("_period", _period);
    f("_damageDealer", _damageDealer);
}

void TriggerDamageOvertime::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    _col = gameObject()->GetInterface<engine::Collider2D>();
}

void TriggerDamageOvertime::Begin() {
    SkillTask::Begin();
    _durationTimer = _periodTimer = 0;
}

void TriggerDamageOvertime::Run() {
    SkillTask::Run();
    float step = engine::Time::fixedDeltaTime();
    _durationTimer += step;
    _periodTimer += step;
    // Completing does not return, so a hit due in the same Run still lands: with duration 2,
    // period 0.5 and step 0.25, Runs 2, 4, 6 and 8 hit, and Run 8 also completes.
    if (_durationTimer >= _duration) {
        SetIsCompleted(true);
        _durationTimer = 0;
    }
    if (_periodTimer < _period) return;
    // The excess is dropped: period 0.05 with step 0.02 hits on every third Run. The reset
    // precedes the checks below, so a period that finds no caster is lost.
    _periodTimer = 0;
    Actor* caster = Caster();
    engine::Collider2D* col = _col.Get();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (!caster || !col || !dealer) return;
    auto enemies = caster->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Actor* enemy = ref.Get();
        if (!enemy) continue;
        engine::Vector3 p = enemy->CachedTransform()->position();
        if (col->OverlapPoint({p.x, p.y})) dealer->DealDamage(caster, enemy, SkillId());
        // A hit may unbind the caster, which the next hit would need.
        if (!Caster()) return;
    }
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::TriggerDamageOvertime);
