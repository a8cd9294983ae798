/*
 * Puts a modifier on the defender for the span of one damage calculation, driven by battle events;
 * Apply is empty. The event before the calculation filters by attacker and skill id, rolls the
 * chance and adds the modifier, and the event after it takes the modifier off. _modifiedDefender
 * links the two steps by holding the unit that carries the modifier.
 */
#include "battle/effects/AttributeDamageEffect.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Damage {

using Character::BattleEvents;

AttributeDamageEffect::AttributeDamageEffect() {
    // The base class starts out as AFTER.
    SetOrder(ApplyingOrder::BEFORE);
}

void AttributeDamageEffect::Fields(engine::FieldVisitor& f) {
    BaseDamageEffect::Fields(f);
    f("Attacker", _attacker);
    f("SkillId", _skillId);
    f("_hasDefenderMod", _hasDefenderMod);
    f("_defenderModData", _defenderModData);
}

void AttributeDamageEffect::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &AttributeDamageEffect::OnBeginCalculation));
    BattleEvents::Listen(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                         BattleEvents::DamageResultHandler(this, &AttributeDamageEffect::OnDamageResult));
}

void AttributeDamageEffect::OnDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &AttributeDamageEffect::OnBeginCalculation));
    BattleEvents::Unlisten(BattleEvents::Key::AFTER_DAMAGE_CALCULATION,
                           BattleEvents::DamageResultHandler(this, &AttributeDamageEffect::OnDamageResult));
    // Once unsubscribed, this effect no longer gets the result of a calculation still under way,
    // so a modifier left on the defender has to come off here.
    if (Character::Actor* d = _modifiedDefender.Get())
        if (d->Attribute()) d->Attribute()->RemoveModifier(_defenderModData.AttributeName(), _defenderModData.Modifier());
    _modifiedDefender = nullptr;
}

bool AttributeDamageEffect::Matches(Character::Actor* attacker, int skillId) const {
    // The null check matters: without it, a hit with no attacker would match an effect whose
    // _attacker is unset.
    return _hasDefenderMod && attacker && attacker == _attacker.Get() && skillId == _skillId;
}

void AttributeDamageEffect::OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                                               DamageSource*, int skillId) {
    if (!Matches(attacker, skillId) || !defender || !defender->Attribute()) return;
    // Rolled after the filters, so only matching hits draw: a chance of 0.25 adds the modifier on
    // about one in four of them.
    if (!RollChance()) return;
    defender->Attribute()->AddModifier(_defenderModData.AttributeName(), _defenderModData.Modifier());
    // Set only when a modifier was added, so the result of a hit that failed its roll does not
    // trigger a removal for it.
    _modifiedDefender = defender;
}

void AttributeDamageEffect::OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float,
                                           int skillId) {
    if (!Matches(attacker, skillId) || !defender || defender != _modifiedDefender.Get()) return;
    // Removal passes the same name and modifier as the addition, so _defenderModData must not
    // change between the two events.
    if (defender->Attribute())
        defender->Attribute()->RemoveModifier(_defenderModData.AttributeName(), _defenderModData.Modifier());
    _modifiedDefender = nullptr;
}

}  // namespace Framework::Damage

ENGINE_COMPONENT(Framework::Damage::AttributeDamageEffect);
