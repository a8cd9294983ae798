/*
 * Hooks into the moment before damage is calculated and, on a successful roll, gives the defender
 * a temporary modifier that lowers the damage it receives. It changes no damage value directly;
 * the defender's damage calculator does the rest.
 */
#include "battle/skills/passives/BlockingDamage.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/effects/IDamageCalculator.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeKey.h"
#include "framework/util/MathUtils.h"

namespace Framework::Skills {

using Character::BattleEvents;

void BlockingDamage::Fields(engine::FieldVisitor& f) {
    BaseSkill::Fields(f);
    f("_blockedChance", _blockedChance);
    f("_blockedPercent", _blockedPercent);
}

void BlockingDamage::EngineEnable() {
    BaseSkill::EngineEnable();
    BattleEvents::Listen(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                         BattleEvents::BeforeDamageHandler(this, &BlockingDamage::OnBeginCalculation));
}

void BlockingDamage::EngineDisable() {
    BattleEvents::Unlisten(BattleEvents::Key::BEFORE_DAMAGE_CALCULATION,
                           BattleEvents::BeforeDamageHandler(this, &BlockingDamage::OnBeginCalculation));
    BaseSkill::EngineDisable();
}

void BlockingDamage::OnBeginCalculation(Character::Actor*, Character::Actor* defender, Damage::DamageSource*,
                                        int) {
    // The event is broadcast for every defender, so hits on other actors are dropped here, before
    // the chance is rolled.
    if (IsLocked() || !defender || defender != Caster()) return;
    if (!BrackwynGames::Util::MathUtils::RandomBoolean(_blockedChance)) return;
    // Keeps the share between none and all: a setting of 1.5 counts as 1, so a block cannot push
    // the reduction past the whole.
    float share = std::clamp(_blockedPercent, 0.0f, 1.0f);
    // The share is negated to make a reduction: a blocked percent of 0.3 adds a modifier of -0.3.
    defender->DamageCalculator()->AddDefenderTemporaryModifier(
        AttributeKey::DAMAGE_RECEIVE_MULTIPLIER,
        std::make_shared<BrackwynGames::Attributes::AttributeModifier>(
            -share, BrackwynGames::Attributes::AttributeModType::PercentMult));
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::BlockingDamage);
