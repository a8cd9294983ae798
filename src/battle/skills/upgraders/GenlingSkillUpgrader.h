#pragma once
// Genling's skill levels: the snowman's and the ice shield's damage (both on the owner's base attack),
// the cold-feet slows, the concord surfaces and their buff, the rebirth cooldown and the frost debuff
// that the ice shield's hits carry.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Damage {
class StatusDamageEffect;
}
namespace Framework::Status {
class AttributeStatus;
class CompositeStatus;
}  // namespace Framework::Status
namespace Framework::Tasks {
class SpawnSurface;
}

namespace Framework::Skills {

class BaseSkill;

class GenlingSkillUpgrader : public BaseLevelUpgrader {
public:
    std::vector<float> SnowmanDamages;
    std::vector<float> SlowPercentages;
    std::vector<float> IceShieldDamages;
    std::vector<float> BuffSpeedPercentages;
    std::vector<float> BuffEvasionPercentages;
    std::vector<float> RebirthCooldowns;
    std::vector<float> DebuffDamagePercentages;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    void SetSnowman(int level);
    void SetColdFeet(int level);
    void SetIceShield(int level);
    void SetConcord(int level);
    void SetRebirth(int level);
    void SetDebuff(int level);
    float BaseAttack() const;

    engine::Ref<Damage::DamageDealer> _snowmanDamageDealer;
    std::vector<engine::Ref<Status::AttributeStatus>> _coldFeetSlowStatus;
    std::vector<engine::Ref<Status::AttributeStatus>> _coldFeetSlowAtkSpeedStatus;
    std::vector<engine::Ref<Damage::DamageDealer>> _iceShieldDamageDealer;
    std::vector<engine::Ref<Tasks::SpawnSurface>> _spawnConcordSurfaceTask;
    engine::Ref<Status::CompositeStatus> _concordBuff;
    engine::Ref<BaseSkill> _rebirthSkill;
    engine::Ref<Damage::StatusDamageEffect> _debuffEffect;
    engine::Ref<Status::AttributeStatus> _debuffDamageStatus;
};

}  // namespace Framework::Skills
