/*
 * Applies one of Zena's skill levels to her own skills and to the trap and turret templates. Some
 * targets are wired directly as components; for the traps and the turret's task runner the
 * template object is wired, and FoundOn looks up the component each time a level is set. Chances
 * and the turret's attack share are converted from percent, while damage percentages and the
 * cooldown are passed on as they stand.
 */
#include "battle/skills/upgraders/ZenaSkillUpgrader.h"

#include "battle/actors/Actor.h"
#include "battle/effects/DamageDealer.h"
#include "battle/skills/BaseSkill.h"
#include "battle/skills/strikes/SpiritAssault.h"
#include "battle/tasks/nodes/RandomTaskRunner.h"
#include "framework/attributes/MinionAttributePercentage.h"

namespace Framework::Skills {

void ZenaSkillUpgrader::Fields(engine::FieldVisitor& f) {
    f("_multiShotDamage", _multiShotDamage);
    f("_trapTemplate", _trapTemplate);
    f("_turretAttribute", _turretAttribute);
    f("_spiritAssault", _spiritAssault);
    f("_turretTemplate", _turretTemplate);
    f("_turretSkill", _turretSkill);
    f("MultiShotDamages", MultiShotDamages);
    f("TrapDamages", TrapDamages);
    f("TurretDamagePercentages", TurretDamagePercentages);
    f("SpawnTurretChances", SpawnTurretChances);
    f("TurretMultiShotChances", TurretMultiShotChances);
    f("TurretCooldowns", TurretCooldowns);
}

void ZenaSkillUpgrader::OnSetUpgrade(int skillId, int level) {
    switch (skillId) {
        case 0:
            if (const float* d = Entry(MultiShotDamages, level, "MultiShotDamages"))
                for (const auto& dealer : _multiShotDamage)
                    SetDamagePercent(dealer.Get(), *d, "_multiShotDamage");
            break;
        case 1:
            if (const float* d = Entry(TrapDamages, level, "TrapDamages"))
                for (const auto& trap : _trapTemplate)
                    SetDamagePercent(FoundOn<Damage::DamageDealer>(trap.Get()), *d,
                                     "_trapTemplate (its dealer)");
            break;
        case 2:
            // Index 0 is used below, so a turret attribute without modifiers is treated like an
            // unset one. An entry of 60 sets the first modifier's Percentage to 0.6 and leaves any
            // further ones alone.
            if (!_turretAttribute || _turretAttribute->Modifiers().empty()) {
                Missing("_turretAttribute (with a modifier)");
            } else if (const float* p = Entry(TurretDamagePercentages, level, "TurretDamagePercentages")) {
                _turretAttribute->Modifiers()[0].Percentage = *p / 100;
            }
            break;
        case 3:
            if (!_spiritAssault) {
                Missing("_spiritAssault");
            } else if (const float* c = Entry(SpawnTurretChances, level, "SpawnTurretChances")) {
                // A table value of 15 becomes a chance of 0.15.
                _spiritAssault->SetChance(*c / 100);
            }
            break;
        case 4:
            // The runner found in this condition remains usable in the else branch, where it
            // cannot be null.
            if (auto* runner = FoundOn<Tasks::RandomTaskRunner>(_turretTemplate.Get()); !runner) {
                Missing("_turretTemplate (its random task runner)");
            } else if (const float* c = Entry(TurretMultiShotChances, level, "TurretMultiShotChances")) {
                const float p = *c / 100;
                // The two weights add up to 1, and their order must match the runner's tasks, with
                // the multi shot second. An entry of 30 gives 0.7 and 0.3; entries need to lie
                // between 0 and 100 for neither weight to be negative.
                runner->SetWeights({1 - p, p});
            }
            break;
        case 5:
            if (!_turretSkill) {
                Missing("_turretSkill");
            } else if (const float* c = Entry(TurretCooldowns, level, "TurretCooldowns")) {
                // The entry replaces the cooldown outright and is not a cut from it, unlike the
                // mirror dance row of WukuSkillUpgrader.
                _turretSkill->SetCooldown(*c);
            }
            break;
        default:
            break;
    }
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::ZenaSkillUpgrader);
