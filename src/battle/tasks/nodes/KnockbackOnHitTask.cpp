/*
 * Counts hits on the caster from the shared HIT event and throws the caster away from the attacker
 * when the count reaches the period. Listening follows enable and disable, not the step, so OnHit
 * itself drops hits that arrive while the task is not running or that name another object.
 */
#include "battle/tasks/nodes/KnockbackOnHitTask.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/tasks/nodes/ForceMoves.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

using Character::BattleEvents;

void KnockbackOnHitTask::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_hitNumberPeriod", _hitNumberPeriod);
    f("_distance", _distance);
    f("_speed", _speed);
    f("_knockbackDuration", _knockbackDuration);
}

void KnockbackOnHitTask::EngineEnable() {
    SkillTask::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &KnockbackOnHitTask::OnHit));
}

void KnockbackOnHitTask::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::HIT,
                           BattleEvents::HitHandler(this, &KnockbackOnHitTask::OnHit));
    SkillTask::EngineDisable();
}

void KnockbackOnHitTask::Begin() {
    SkillTask::Begin();
    _hitCounter = 0;
    _isKnockback = false;
}

void KnockbackOnHitTask::OnHit(Character::Actor* attacker, int objectId, int) {
    Character::Actor* caster = Caster();
    if (!IsRunning() || !attacker || !caster || objectId != caster->gameObject()->GetInstanceID()) return;
    // With a period of 3, hits one and two return here; the third goes on and restarts the count.
    if (++_hitCounter != _hitNumberPeriod) return;
    _isKnockback = true;
    _hitCounter = 0;
    engine::Vector3 pos = caster->CachedTransform()->position();
    // A caster at x 5 hit from x 2 with distance 2 is sent to x 7.
    _dest = pos + (pos - attacker->CachedTransform()->position()).Normalized() * _distance;
    ForceMoves::Throw(caster, _dest, _knockbackDuration, ForceMoves::EASE_LINEAR);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::KnockbackOnHitTask);
