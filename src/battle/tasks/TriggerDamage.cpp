/*
 * Tests the caster's enemies in sight against the node's collider on each Run and deals damage
 * through the dealer, while _hitSet carries the enemies already hit from one Run to the next until
 * End.
 */
#include "battle/tasks/TriggerDamage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

using Character::Actor;

void TriggerDamage::Fields(engine::FieldVisitor& f) {
    SkillTask::Fields(f);
    f("_damageDealer", _damageDealer);
}

void TriggerDamage::EngineAwake() {
    SkillTask::EngineAwake();
    if (!_damageDealer) _damageDealer = gameObject()->GetComponent<Damage::DamageDealer>();
    _col = gameObject()->GetInterface<engine::Collider2D>();
}

void TriggerDamage::Run() {
    SkillTask::Run();
    Actor* caster = Caster();
    engine::Collider2D* col = _col.Get();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    if (caster && col && dealer) {
        // A copy: a hit may change who is in sight.
        auto enemies = caster->TargetFinder()->InSightEnemy();
        for (size_t i = enemies.size(); i-- > 0;) {
            Actor* enemy = enemies[i].Get();
            if (!enemy || _hitSet.count(enemy->gameObject()->GetInstanceID())) continue;
            engine::Vector3 p = enemy->CachedTransform()->position();
            if (!col->OverlapPoint({p.x, p.y})) continue;
            // Noted before the damage is dealt, while the enemy is known to exist; the hit may
            // destroy it.
            _hitSet.insert(enemy->gameObject()->GetInstanceID());
            dealer->DealDamage(caster, enemy, SkillId());
            // The hit may also have cost the node its caster, and the pointer must not be used for
            // another one.
            if (!Caster()) break;
        }
    }
    // One pass is enough to complete the node. Inside a longer step headed by another task it
    // still runs every frame, which is how late arrivals get hit.
    SetIsCompleted(true);
}

void TriggerDamage::End() {
    SkillTask::End();
    _hitSet.clear();
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::TriggerDamage);
