/*
 * Moves one hero's computed values onto its actor in four separate steps: attributes with health,
 * skill levels, skin and items. All of them read the same calculator object, so they have to run
 * before it is used for the next hero. In Apply the basic stats come mostly from the stat row, the
 * multipliers come from the calculator's own fields, and the tuning is worked in as the values are
 * written.
 */
#include "flow/setup/HeroLoadout.h"

#include <algorithm>

#include "battle/actors/Actor.h"
#include "battle/actors/IAnimationEngine.h"
#include "battle/actors/IHealth.h"
#include "battle/skills/upgraders/SkillLevels.h"
#include "battle/tasks/items/ItemManager.h"
#include "flow/setup/SetDataRavudeGamePlay.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"
#include "game/data/HeroInfo.h"
#include "game/data/HeroSkins.h"
#include "game/data/HeroStat.h"

namespace HeroLoadout {

bool Apply(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed,
           const HeroTuning& tuning) {
    auto* group = actor.Attribute();
    // Both conditions are tested before the first write, so a refused hero keeps all its old
    // values.
    if (!group || !computed._StatHr) return false;
    const HeroStat& row = *computed._StatHr;
    const SetDataRavudeGamePlay& c = computed;
    group->SetBaseValue(AttributeKey::HEALTH, row.hp);
    group->SetBaseValue(AttributeKey::DAMAGE, static_cast<float>(row.attack));
    group->SetBaseValue(AttributeKey::CRIT_CHANCE, row.crit / 100);
    // Movement speed is the calculator's speedTrust, not a row value; the calculator's separate
    // speed field goes to ADDITIONAL_SPEED further down.
    group->SetBaseValue(AttributeKey::MOVEMENT_SPEED, c.speedTrust);
    group->SetBaseValue(AttributeKey::ATTACK_SPEED, row.atkSpeed);
    group->SetBaseValue(AttributeKey::ARMOR, row.armor * tuning.armorScale);
    group->SetBaseValue(AttributeKey::DODGE_CHANCE, row.dodge / 100);
    // The bonus is a fraction, added after the division: 90 percent plus 0.2 makes 1.1, which is
    // held at 0.99.
    group->SetBaseValue(AttributeKey::MAGIC_ARMOR,
                        std::clamp(row.antiMagic / 100 + tuning.antiMagicBonus, 0.0f, kMaxAntiMagic));
    group->SetBaseValue(AttributeKey::COOLDOWN_MODIFIER, row.timecd / 100);
    group->SetBaseValue(AttributeKey::ADDITIONAL_SPEED, c.speed);
    group->SetBaseValue(AttributeKey::DAMAGE_BACKSTAB_MULTIPLIER, c.percentAtkAfter / 100);
    group->SetBaseValue(AttributeKey::LIFE_STEALTH_PERCENTAGE, c.percentLifeSteal / 100);
    // The offset is in multiplier units as well: 100 percent with an offset of -0.2 gives 0.8.
    group->SetBaseValue(AttributeKey::DAMAGE_RECEIVE_MULTIPLIER,
                        c.percentReceive / 100 + tuning.receiveOffset);
    group->SetBaseValue(AttributeKey::CRIT_MULTIPLIER, c.critDamage / 100);
    // A default tuning already holds 0.3, so the calculator's percent is used only when the mode
    // clears the optional.
    group->SetBaseValue(AttributeKey::HURT_CHANCE, tuning.hurtChance.value_or(c.percentHurt / 100));
    group->SetBaseValue(AttributeKey::BOSS_DAMAGE_RECEIVE_MUL, c.percentReduceBossDmg / 100);
    group->SetBaseValue(AttributeKey::CRIT_DAMAGE_RECEIVE_MUL, c.percentReduceCritDmg / 100);
    if (tuning.rangeReductions) {
        group->SetBaseValue(AttributeKey::MELEE_DAMAGE_RECEIVE_MUL, c.percentReduceMeleeDmg / 100);
        group->SetBaseValue(AttributeKey::RANGE_DAMAGE_RECEIVE_MUL, c.percentReduceRangeDmg / 100);
    }
    group->SetBaseValue(AttributeKey::PHYSICAL_DAMAGE_MUL, 1);
    group->SetBaseValue(AttributeKey::MAGICAL_DAMAGE_MUL, 1);
    // Filled after the HEALTH write, so that a maximum derived from it is the new one.
    if (auto* health = actor.Health()) health->SetCurrentHealth(health->MaxHealth());
    return true;
}

void ApplySkillLevels(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed,
                      bool companion) {
    // The companion is tested first, so its stored record is not consulted. Any other hero without
    // a record keeps the skill levels its actor already has.
    if (companion)
        Framework::Skills::ApplyFixedSkillLevel(actor, Framework::Skills::kCompanionDragonLevelIndex);
    else if (computed._InfoHr)
        Framework::Skills::ApplyStoredSkillLevels(actor, computed._InfoHr->lvlSk);
}

void ApplySkin(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed) {
    // An actor without an animation engine keeps its look, and this is not treated as a failure.
    if (auto* animation = actor.AnimationEngine())
        animation->ChangeSkin(hero_skin::Name(computed.idChangeSkin));
}

void GiveItems(Framework::Character::Actor& actor, const SetDataRavudeGamePlay& computed) {
    auto* items = Framework::Items::ItemManager::DoesInstanceExist();
    // A scene without an item manager gives no items; the attributes already written are
    // unaffected.
    if (!items) return;
    items->AddHeroItems(&actor, Framework::Items::HeroItems{computed.idRedItem, computed.idArtifact,
                                                            computed.levelArtifiact});
}

}  // namespace HeroLoadout
