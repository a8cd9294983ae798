/*
 * While enabled, waits for the moment before a damage calculation and, when the attacker is the
 * actor given to Apply, rolls the chance and lends the configured modifier to that calculation.
 * Apply merely stores the actor, so events that come before it are ignored.
 */
#include "battle/tasks/items/BuffStatOnAttackAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Items {

using Character::BattleEvents;

void BuffStatOnAttackAction::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    f("_modifierData", _modifierData);
}

void BuffStatOnAttackAction::OnEnable() {
    BattleEvents::Listen(
        BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
        BattleEvents::BeforeDamageHandler(this, &BuffStatOnAttackAction::OnBeginCalculation));
}

void BuffStatOnAttackAction::OnDisable() {
    // Must name the same object and method as OnEnable, since the handler is built anew here
    // rather than kept.
    BattleEvents::Unlisten(
        BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
        BattleEvents::BeforeDamageHandler(this, &BuffStatOnAttackAction::OnBeginCalculation));
}

void BuffStatOnAttackAction::OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender,
                                                Damage::DamageSource*, int) {
    if (!_actor || attacker != _actor.Get() || !defender) return;
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) return;
    engine::Log::Info("run");
    // The defender's calculator takes temporary modifiers for both sides, so the attacker's bonus
    // is placed there and not on the attacker.
    defender->DamageCalculator()->AddAttackerTemporaryModifier(_modifierData.AttributeName(),
                                                               _modifierData.Modifier());
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::BuffStatOnAttackAction);
