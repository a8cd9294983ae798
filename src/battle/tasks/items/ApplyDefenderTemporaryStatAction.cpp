/*
 * Apply only records which actor to watch; the work happens later, when BEFORE_DAMAGE_CALCULATION
 * reports that actor attacking with the configured skill. The modifiers then go to the defender's
 * damage calculator. Remove does not clear the recorded actor, so it is OnDisable that stops the
 * reaction.
 */
#include "battle/tasks/items/ApplyDefenderTemporaryStatAction.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Items {

using Character::BattleEvents;

void ApplyDefenderTemporaryStatAction::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    f("_skillId", _skillId);
    f("_modifiers", _modifiers);
}

void ApplyDefenderTemporaryStatAction::OnEnable() {
    BattleEvents::Listen(
        BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
        BattleEvents::BeforeDamageHandler(this, &ApplyDefenderTemporaryStatAction::OnBeginCalculation));
}

void ApplyDefenderTemporaryStatAction::OnDisable() {
    BattleEvents::Unlisten(
        BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
        BattleEvents::BeforeDamageHandler(this, &ApplyDefenderTemporaryStatAction::OnBeginCalculation));
}

void ApplyDefenderTemporaryStatAction::OnBeginCalculation(Character::Actor* attacker,
                                                          Character::Actor* defender, Damage::DamageSource*,
                                                          int skillId) {
    // These checks come before the roll, so events from other attackers or skills draw no random
    // number. With _skillId at its default of 0, a hit with skill 1 stops here.
    if (!_actor || attacker != _actor.Get() || !defender || skillId != _skillId) return;
    // One roll decides for the whole list: either every modifier is added or none is.
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_chance)) return;
    for (const auto& m : _modifiers)
        defender->DamageCalculator()->AddDefenderTemporaryModifier(m.AttributeName(), m.Modifier());
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyDefenderTemporaryStatAction);
