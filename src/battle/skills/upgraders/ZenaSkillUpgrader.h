#pragma once
// Zena's skill levels: the multi shot's and the traps' damage, the turret's share of her attack, the spirit
// assault's chance to raise a turret, how often the turret fires its multi shot and the turret skill's
// cooldown.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace engine {
class GameObject;
}
namespace Framework::Attributes {
class MinionAttributePercentage;
}

namespace Framework::Skills {

class BaseSkill;
class SpiritAssault;

class ZenaSkillUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> MultiShotDamages, TrapDamages, TurretDamagePercentages, SpawnTurretChances,
        TurretMultiShotChances, TurretCooldowns;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    std::vector<engine::Ref<Damage::DamageDealer>> _multiShotDamage;
    std::vector<engine::Ref<engine::GameObject>> _trapTemplate;
    engine::Ref<Attributes::MinionAttributePercentage> _turretAttribute;
    engine::Ref<SpiritAssault> _spiritAssault;
    engine::Ref<engine::GameObject> _turretTemplate;
    engine::Ref<BaseSkill> _turretSkill;
};

}  // namespace Framework::Skills
