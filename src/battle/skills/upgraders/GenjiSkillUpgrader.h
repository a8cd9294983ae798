#pragma once
// Genji's skill levels: the shadow kick's, death clout's and black hole's damage, the dark side's bonus
// on debuffed targets, flash's chance to reset on a kill and harmony's lasting damage bonus.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Damage {
class DamageOnDebuffTarget;
}

namespace Framework::Skills {

class PassiveAttribute;
class ResetCooldownOnKillPassive;

class GenjiSkillUpgrader : public BaseLevelUpgrader {
public:
    std::vector<float> ShadowKickDamages;
    std::vector<float> DeathCloutDamages;
    std::vector<float> BlackHoleDamages;
    std::vector<float> DarkSideDamageBuffs;
    std::vector<float> ResetChances;
    std::vector<float> HarmonyDamageBuff;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    std::vector<engine::Ref<Damage::DamageDealer>> _kickDamage;
    std::vector<engine::Ref<Damage::DamageDealer>> _deathCloutDamage;
    std::vector<engine::Ref<Damage::DamageDealer>> _blackHoleDamage;
    engine::Ref<Damage::DamageOnDebuffTarget> _darkSide;
    engine::Ref<ResetCooldownOnKillPassive> _flash;
    engine::Ref<PassiveAttribute> _harmony;
};

}  // namespace Framework::Skills
