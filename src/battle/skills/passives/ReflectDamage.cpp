/*
 * Answers damage done to the caster with damage from a configured dealer. EngineAwake fixes the
 * traits of the dealer's source, and the after-calculation event then brings each hit to
 * OnDamageResult, which scales it and sends it to the attacker or to the enemies around the
 * caster. One source serves every reflection, so its value is written before the dealing starts.
 */
#include "battle/skills/passives/ReflectDamage.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/ITargetFinder.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Skills {

using Character::BattleEvents;

void ReflectDamage::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_damageDealer", _damageDealer);
    f("_reflectAround", _reflectAround);
    f("_radius", _radius);
    f("_reflectPercentage", _reflectPercentage);
}

void ReflectDamage::EngineAwake() {
    BaseSkill::EngineAwake();
    if (Damage::DamageDealer* dealer = _damageDealer.Get()) {
        Damage::DamageSource& s = dealer->Source();
        s.IsReflected = true;
        s.SetCannotEvade(true);
        s.SetCannotHurt(true);
        s.SetType(Damage::DamageType::RAW);
    }
}

void ReflectDamage::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &ReflectDamage::OnDamageResult));
}

void ReflectDamage::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &ReflectDamage::OnDamageResult));
    BaseSkill::EngineDisable();
}

void ReflectDamage::OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage,
                                   int) {
    Character::Actor* caster = Caster();
    Damage::DamageDealer* dealer = _damageDealer.Get();
    // A missing caster ends here too: a defender that is not null cannot equal a null caster, so
    // the caster needs no test of its own below.
    if (IsLocked() || !attacker || !defender || defender != caster || !dealer) return;
    dealer->Source().IsReflected = true;
    // The percentage is a plain factor: 0.3 on a hit of 50 gives 15. In the area mode each enemy
    // is dealt that full value; it is not divided among them.
    dealer->Source().SetValue(_reflectPercentage * damage);
    if (!_reflectAround) {
        dealer->DealDamage(caster, attacker, Id());
        return;
    }
    const engine::Vector3 at = caster->CachedTransform()->position();
    const Character::ActorList enemies = caster->TargetFinder()->InSightEnemy();
    for (const auto& ref : enemies) {
        Character::Actor* enemy = ref.Get();
        // Squared lengths are compared, so a radius of 4 admits squared distances up to and
        // including 16.
        if (enemy && (enemy->CachedTransform()->position() - at).SqrMagnitude() <= _radius * _radius)
            dealer->DealDamage(caster, enemy, Id());
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ReflectDamage);
