/*
 * Copies one computed monster onto its actor's attribute group as base values, turning percents
 * into fractions, and then refills its health. A missing group ends the work before any write,
 * while a missing health component only skips the refill.
 */
#include "flow/setup/EnemyLoadout.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IHealth.h"
#include "flow/setup/SetDataEnemiesGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace EnemyLoadout {

bool Apply(Framework::Character::Actor& actor, const SetDataEnemiesGamePlay& computed,
           std::optional<float> movingChance) {
    auto* group = actor.Attribute();
    if (!group) return false;
    const SetDataEnemiesGamePlay& c = computed;
    group->SetBaseValue(AttributeKey::HEALTH, c.hp);
    group->SetBaseValue(AttributeKey::DAMAGE, static_cast<float>(c.atk));
    group->SetBaseValue(AttributeKey::CRIT_CHANCE, c.crit / 100);
    group->SetBaseValue(AttributeKey::MOVEMENT_SPEED, c.speedTrust);
    group->SetBaseValue(AttributeKey::ARMOR, static_cast<float>(c.armor));
    group->SetBaseValue(AttributeKey::DODGE_CHANCE, c.dodge / 100);
    group->SetBaseValue(AttributeKey::MAGIC_ARMOR, c.AntiMagicFraction());
    // A given chance of 0 still counts as given. Only an empty optional falls back to the row,
    // where 40 percent becomes 0.4.
    group->SetBaseValue(AttributeKey::MOVING_CHANCE, movingChance.value_or(c.percentMove / 100));
    group->SetBaseValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER, 1);
    group->SetBaseValue(AttributeKey::COOLDOWN_TIME, c.timeAtk);
    group->SetBaseValue(AttributeKey::HURT_CHANCE, 0.1f);
    // Comes after the HEALTH write, so that a maximum derived from that attribute is already the
    // new one.
    if (auto* health = actor.Health()) health->SetCurrentHealth(health->MaxHealth());
    return true;
}

}  // namespace EnemyLoadout
