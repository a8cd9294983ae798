/*
 * Applies skill levels to damage dealers, cooldowns, a healing status and two health-based buffs.
 * The first four slots each read one table. The last two spread several tables over a buff's own
 * list, pairing table k with list element k, so the order of the tables here must match the order
 * of the elements in the buff. Entries without a value are skipped, and absent targets or list
 * elements are reported through Missing.
 */
#include "battle/skills/upgraders/HeroKamadierUpgrader.h"

#include <string>
#include "battle/actors/Actor.h"

#include "battle/effects/DamageDealer.h"
#include "battle/effects/status/HealingStatuses.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/buffs/HealthBuffs.h"

namespace Framework::Skills {

void HeroKamadierUpgrader::Fields(engine::FieldVisitor& f) {
    f("_leadDamageDealer", _leadDamageDealer);
    f("_damageExplosion", _damageExplosion);
    f("_cursedBlood", _cursedBlood);
    f("_drawLifeStatus", _drawLifeStatus);
    f("_bloodRageBuff", _bloodRageBuff);
    f("_bloodForBloodBuff", _bloodForBloodBuff);
    f("LeapDamages", LeapDamages);
    f("LifeDrainDamagePercentages", LifeDrainDamagePercentages);
    f("CursedBloodCooldowns", CursedBloodCooldowns);
    f("DrawLifeHealingPercentages", DrawLifeHealingPercentages);
    f("BloodRageBuffDamages", BloodRageBuffDamages);
    f("BloodRageBuffAS", BloodRageBuffAS);
    f("BloodRageBuffMagicRes", BloodRageBuffMagicRes);
    f("BloodForBloodBuffMS", BloodForBloodBuffMS);
    f("BloodForBloodBuffHP", BloodForBloodBuffHP);
}

void HeroKamadierUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(LeapDamages, level, "LeapDamages"))
                SetDamagePercent(_leadDamageDealer.Get(), *d, "_leadDamageDealer");
            break;
        case 1:
            if (const float* d = Entry(LifeDrainDamagePercentages, level, "LifeDrainDamagePercentages"))
                SetDamagePercent(_damageExplosion.Get(), *d, "_damageExplosion");
            break;
        case 2:
            // One cooldown is shared by each skill in the list, and a null skill is reported
            // without stopping the loop.
            if (const float* c = Entry(CursedBloodCooldowns, level, "CursedBloodCooldowns"))
                for (const auto& skill : _cursedBlood) {
                    if (skill)
                        skill->SetCooldown(*c);
                    else
                        Missing("_cursedBlood");
                }
            break;
        case 3:
            // The reference is to a game object, so the Healing component has to be looked up on
            // it first. The table's percentage is stored as a fraction: 12 becomes 0.12.
            if (auto* healing = FoundOn<Status::Healing>(_drawLifeStatus.Get()); !healing) {
                Missing("_drawLifeStatus (a Healing status)");
            } else if (const float* p =
                           Entry(DrawLifeHealingPercentages, level, "DrawLifeHealingPercentages")) {
                healing->SetHealthPercentage(*p / 100);
            }
            break;
        // The braces are needed: the locals declared below would otherwise be in scope at the
        // later case labels, and C++ does not allow a jump past their initialisation.
        case 4: {
            if (!_bloodRageBuff) {
                Missing("_bloodRageBuff");
                break;
            }
            // Taken by reference, so the writes below change the buff's own thresholds and not a
            // copy.
            auto& thresholds = _bloodRageBuff->BuffThresholds();
            const std::vector<float>* tables[] = {&BloodRageBuffDamages, &BloodRageBuffAS,
                                                  &BloodRageBuffMagicRes};
            const char* names[] = {"BloodRageBuffDamages", "BloodRageBuffAS", "BloodRageBuffMagicRes"};
            for (size_t k = 0; k < 3; ++k) {
                // Leaves the loop and not just this step, since any higher index would be out of
                // range too. With two thresholds, 0 and 1 are set and 2 is reported once.
                if (k >= thresholds.size()) {
                    Missing("_bloodRageBuff threshold " + std::to_string(k));
                    break;
                }
                // A table with no entry for this level skips its own threshold only; the loop goes
                // on to the next one.
                if (const float* v = Entry(*tables[k], level, names[k]))
                    thresholds[k].ModData().SetValue(*v / 100);
            }
            break;
        }
        case 5: {
            if (!_bloodForBloodBuff) {
                Missing("_bloodForBloodBuff");
                break;
            }
            auto& mods = _bloodForBloodBuff->ModifierData();
            // Modifier 0 takes the MS table and modifier 1 the HP table. Both arrays and the loop
            // bound of 2 must be changed together when a table is added.
            const std::vector<float>* tables[] = {&BloodForBloodBuffMS, &BloodForBloodBuffHP};
            const char* names[] = {"BloodForBloodBuffMS", "BloodForBloodBuffHP"};
            for (size_t k = 0; k < 2; ++k) {
                if (k >= mods.size()) {
                    Missing("_bloodForBloodBuff modifier " + std::to_string(k));
                    break;
                }
                // Writes the fraction straight into the buff's modifier: an entry of 8 is stored
                // as 0.08.
                if (const float* v = Entry(*tables[k], level, names[k])) mods[k].SetValue(*v / 100);
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::HeroKamadierUpgrader);
