/*
 * Warms the pool for its status on waking, then asks the defender's status engine to add that
 * status when a hit applies it.
 */
#include "battle/effects/StatusDamageEffect.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Damage {

void StatusDamageEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_statusPrefab", _statusPrefab);
    f("_forced", _forced);
}

void StatusDamageEffect::Awake() {
    if (engine::GameObject* prefab = _statusPrefab.Get())
        BrackwynGames::Pooling::PoolFactory::WarmPool(prefab, PoolWarmCount);
}

void StatusDamageEffect::Apply(Character::Actor* attacker, Character::Actor* defender) {
    engine::GameObject* prefab = _statusPrefab.Get();
    // The roll comes last, so a call without a defender or prefab makes no roll.
    if (!defender || !prefab || !RollChance()) return;
    engine::GameObject* source = attacker ? attacker->gameObject() : gameObject();
    // The result is not used: the engine may refuse the status, and this effect carries on the
    // same either way.
    defender->StatusEngine()->AddStatus(source, gameObject()->GetInstanceID(), prefab, _forced);
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::StatusDamageEffect);
