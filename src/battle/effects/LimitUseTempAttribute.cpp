/*
 * Queues modifiers for both sides of a hit on the defender's calculator until the use count
 * reaches its limit.
 */
#include "battle/effects/LimitUseTempAttribute.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/Reflection.h"

namespace Framework::Damage {

LimitUseTempAttribute::LimitUseTempAttribute() {
    SetOrder(ApplyingOrder::BEFORE);
}

void LimitUseTempAttribute::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("_maxUse", _maxUse);
    f("AttackerTemp", _attackerTemp);
    f("DefenderTemp", _defenderTemp);
}

void LimitUseTempAttribute::Apply(Character::Actor*, Character::Actor* defender) {
    // With the default limit of 1, the first hit raises the count to 1 and later hits add nothing
    // until Reset. A call without a defender costs no use.
    if (!defender || _useCount >= _maxUse) return;
    ++_useCount;
    IDamageCalculator* calc = defender->DamageCalculator();
    for (const auto& m : _attackerTemp) calc->AddAttackerTemporaryModifier(m.AttributeName(), m.Modifier());
    for (const auto& m : _defenderTemp) calc->AddDefenderTemporaryModifier(m.AttributeName(), m.Modifier());
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::LimitUseTempAttribute);
