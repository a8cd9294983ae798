/*
 * Applies a skill level by copying one table value into the objects that carry the skill's effect.
 * OnSetUpgrade picks the table by slot: slots 0 to 2 share one helper that sets the damage of a
 * list of dealers, while slots 3 to 5 each set a single fraction on one target. A level with no
 * entry changes nothing, and an unknown slot is ignored.
 */
#include "battle/skills/upgraders/GenjiSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/effects/damage/OnHitEffects.h"
#include "battle/skills/PassiveAttribute.h"
#include "battle/skills/triggers/ResetCooldownOnKillPassive.h"
#include "battle/skills/upgraders/UpgraderTargets.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Skills {

void GenjiSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_kickDamage", _kickDamage);
    f("_deathCloutDamage", _deathCloutDamage);
    f("_blackHoleDamage", _blackHoleDamage);
    f("_darkSide", _darkSide);
    f("_flash", _flash);
    f("_harmony", _harmony);
    f("ShadowKickDamages", ShadowKickDamages);
    f("DeathCloutDamages", DeathCloutDamages);
    f("BlackHoleDamages", BlackHoleDamages);
    f("DarkSideDamageBuffs", DarkSideDamageBuffs);
    f("ResetChances", ResetChances);
    f("HarmonyDamageBuff", HarmonyDamageBuff);
}

void GenjiSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    // The table is read once and the same percentage goes to each dealer in the list. It is passed
    // on undivided, unlike the values of slots 3 to 5. The lambda captures by reference, which is
    // fine because it is called only inside this method.
    auto damages = [&](const std::vector<engine::Ref<Damage::DamageDealer>>& dealers,
                       const std::vector<float>& table, const char* tableName, const char* targetName) {
        if (const float* d = Entry(table, level, tableName))
            for (const auto& dealer : dealers) SetDamagePercent(dealer.Get(), *d, targetName);
    };
    switch (skillId) {
        case 0:
            damages(_kickDamage, ShadowKickDamages, "ShadowKickDamages", "_kickDamage");
            break;
        case 1:
            damages(_deathCloutDamage, DeathCloutDamages, "DeathCloutDamages", "_deathCloutDamage");
            break;
        case 2:
            damages(_blackHoleDamage, BlackHoleDamages, "BlackHoleDamages", "_blackHoleDamage");
            break;
        case 3:
            if (const float* b = Entry(DarkSideDamageBuffs, level, "DarkSideDamageBuffs")) {
                // The modifier is tested as well as the object, since the value is written through
                // the pointer Mod() returns. An entry of 25 is stored as 0.25.
                if (_darkSide && _darkSide->Mod())
                    _darkSide->Mod()->SetValue(*b / 100);
                else
                    Missing("_darkSide");
            }
            break;
        case 4:
            if (const float* c = Entry(ResetChances, level, "ResetChances")) {
                // Chances are percentages in the table and fractions in the passive: 40 becomes
                // 0.4.
                if (_flash)
                    _flash->SetChance(*c / 100);
                else
                    Missing("_flash");
            }
            break;
        case 5:
            if (const float* b = Entry(HarmonyDamageBuff, level, "HarmonyDamageBuff")) {
                // The bonus keeps its sign, so 10 gives +0.1. A false result means no modifier was
                // set, and that is reported.
                if (!UpgraderTargets::SetFirstMod(_harmony.Get(), *b / 100)) Missing("_harmony");
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::GenjiSkillUpgrader);
