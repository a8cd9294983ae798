/*
 * Applies one of Wuku's skill levels: OnSetUpgrade picks the table for the skill id, reads the
 * entry for the level and writes it to the wired dealers, skills, passive or status. Chances and
 * bonuses are turned from percent into shares. Two tables hold positive numbers that are negated
 * when written, because they describe reductions: iron skin's damage cut and the mirror dance's
 * cooldown cut.
 */
#include "battle/skills/upgraders/WukuSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/status/AttributeStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/buffs/HealthBuffs.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "engine/Reflection.h"

namespace Framework::Skills {

void WukuSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_boundlessStrikDamage", _boundlessStrikDamage);
    f("_dashingStrikeDamage", _dashingStrikeDamage);
    f("_mirrorDanceSkill", _mirrorDanceSkill);
    f("_criticalStrikePassive", _criticalStrikePassive);
    f("_ironSkin", _ironSkin);
    f("_penetration", _penetration);
    f("BoundlessStrikeDamages", BoundlessStrikeDamages);
    f("DashingStrikeDamages", DashingStrikeDamages);
    f("MirrorDanceCooldowns", MirrorDanceCooldowns);
    f("CriticalStrikeChances", CriticalStrikeChances);
    f("IronSkinDef", IronSkinDef);
    f("PenetrationDamages", PenetrationDamages);
}

void WukuSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            // All the strike's dealers receive the same entry, so its parts stay at one damage
            // percentage.
            if (const float* d = Entry(BoundlessStrikeDamages, level, "BoundlessStrikeDamages"))
                for (const auto& dealer : _boundlessStrikDamage)
                    SetDamagePercent(dealer.Get(), *d, "_boundlessStrikDamage");
            break;
        case 1:
            if (const float* d = Entry(DashingStrikeDamages, level, "DashingStrikeDamages"))
                SetDamagePercent(_dashingStrikeDamage.Get(), *d, "_dashingStrikeDamage");
            break;
        case 2:
            SetMirrorDance(level);
            break;
        case 3:
            if (const float* c = Entry(CriticalStrikeChances, level, "CriticalStrikeChances")) {
                // A chance of 25 is stored as 0.25 in the passive's first modifier.
                if (!UpgraderTargets::SetFirstMod(_criticalStrikePassive.Get(), *c / 100))
                    Missing("_criticalStrikePassive");
            }
            break;
        case 4:
            if (const float* d = Entry(IronSkinDef, level, "IronSkinDef")) {
                // Only the first threshold is written, and the emptiness test is what makes index
                // 0 valid. The sign is flipped here: an entry of 30 becomes -0.3, so the table
                // itself must hold positive numbers. An unset skill and one without thresholds are
                // reported alike.
                if (_ironSkin && !_ironSkin->BuffThresholds().empty())
                    _ironSkin->BuffThresholds()[0].ModData().SetValue(-*d / 100);
                else
                    Missing("_ironSkin");
            }
            break;
        case 5:
            if (const float* p = Entry(PenetrationDamages, level, "PenetrationDamages")) {
                // The entry is divided by 100, so 40 is handed over as 0.4.
                if (_penetration)
                    _penetration->SetBuffDamagePercentage(*p / 100);
                else
                    Missing("_penetration");
            }
            break;
        default:
            break;
    }
}

// Shortens the cooldown of each mirror dance skill by the level's entry. The cut is passed as a
// negative amount and is not divided by 100, unlike the other modifiers of this class.
void WukuSkillUpgrader::SetMirrorDance(int level) {
    const float* cut = Entry(MirrorDanceCooldowns, level, "MirrorDanceCooldowns");
    if (!cut) return;
    // The table's address goes along with the value. It does not change while this upgrader lives,
    // so setting another level presents the same address with a new amount.
    for (const auto& skill : _mirrorDanceSkill)
        SetAddedCooldownModifier(skill.Get(), -*cut, &MirrorDanceCooldowns, "_mirrorDanceSkill");
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::WukuSkillUpgrader);
