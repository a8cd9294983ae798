/*
 * Applies a level to one of six skills by taking a number from that skill's table and handing it
 * to the object the skill works with. OnSetUpgrade switches on the skill id, and Entry turns the
 * level into a pointer to the table value, or null when there is nothing to write. Slash damages
 * go through SetDamagePercent, the other three through a setter on the referenced passive. An id
 * outside 0 to 5 changes nothing.
 */
#include "battle/skills/upgraders/HeroSamuraiUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/buffs/CombatBuffs.h"
#include "battle/skills/triggers/ReduceCooldownOnKill.h"

namespace Framework::Skills {

void HeroSamuraiUpgrader::Fields(engine::FieldVisitor& f) {
    f("_lightningSlashDamage", _lightningSlashDamage);
    f("_dancingSlashDamage", _dancingSlashDamage);
    f("_lightningDragonDamage", _lightningDragonDamage);
    f("_nearDeath", _nearDeath);
    f("_afterShock", _afterShock);
    f("_rampage", _rampage);
    f("LightningSlashDamages", LightningSlashDamages);
    f("DancingSlashDamages", DancingSlashDamages);
    f("LightningDragonDamages", LightningDragonDamages);
    f("NearDeathDamageBuffs", NearDeathDamageBuffs);
    f("AfterShockCooldownBuffs", AfterShockCooldownBuffs);
    f("RampageDurations", RampageDurations);
}

void HeroSamuraiUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(LightningSlashDamages, level, "LightningSlashDamages"))
                SetDamagePercent(_lightningSlashDamage.Get(), *d, "_lightningSlashDamage");
            break;
        case 1:
            if (const float* d = Entry(DancingSlashDamages, level, "DancingSlashDamages"))
                SetDamagePercent(_dancingSlashDamage.Get(), *d, "_dancingSlashDamage");
            break;
        case 2:
            // One table value serves the whole list of dealers. An empty list writes nothing and
            // reports nothing.
            if (const float* d = Entry(LightningDragonDamages, level, "LightningDragonDamages"))
                for (const auto& dealer : _lightningDragonDamage)
                    SetDamagePercent(dealer.Get(), *d, "_lightningDragonDamage");
            break;
        case 3:
            if (!_nearDeath) {
                Missing("_nearDeath");
            } else if (const float* b = Entry(NearDeathDamageBuffs, level, "NearDeathDamageBuffs")) {
                // The table is in percent and the buff takes a fraction, so an entry of 25 is
                // written as 0.25.
                _nearDeath->BuffData().SetValue(*b / 100);
            }
            break;
        case 4:
            if (!_afterShock) {
                Missing("_afterShock");
            } else if (const float* s = Entry(AfterShockCooldownBuffs, level, "AfterShockCooldownBuffs")) {
                // Handed over undivided, unlike the near-death bonus; the rampage duration below
                // is treated the same way.
                _afterShock->SetCooldownReduction(*s);
            }
            break;
        case 5:
            if (!_rampage) {
                Missing("_rampage");
            } else if (const float* d = Entry(RampageDurations, level, "RampageDurations")) {
                _rampage->SetActiveDuration(*d);
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HeroSamuraiUpgrader);
