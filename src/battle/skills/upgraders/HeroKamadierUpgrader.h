#pragma once
// Zod's skill levels: the leap's and the life-drain explosion's damage, the cursed blood's cooldown, the
// share of health the draw-life status heals, and the blood-rage and blood-for-blood bonuses.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace engine {
class GameObject;
}

namespace Framework::Skills {

class BaseSkill;
class BuffOnHealthThreshold;
class BuffOnAlliesHealthThreshold;

class HeroKamadierUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> LeapDamages, LifeDrainDamagePercentages, CursedBloodCooldowns,
        DrawLifeHealingPercentages, BloodRageBuffDamages, BloodRageBuffAS, BloodRageBuffMagicRes,
        BloodForBloodBuffMS, BloodForBloodBuffHP;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    engine::Ref<Damage::DamageDealer> _leadDamageDealer, _damageExplosion;
    std::vector<engine::Ref<BaseSkill>> _cursedBlood;
    engine::Ref<engine::GameObject> _drawLifeStatus;
    engine::Ref<BuffOnHealthThreshold> _bloodRageBuff;
    engine::Ref<BuffOnAlliesHealthThreshold> _bloodForBloodBuff;
};

}  // namespace Framework::Skills
