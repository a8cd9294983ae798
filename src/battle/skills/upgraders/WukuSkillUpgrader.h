#pragma once
// Wuku's skill levels: the boundless and dashing strikes' damage, the mirror dance's shorter cooldown,
// the critical strike's chance, iron skin's damage reduction at low health and the penetration bonus
// against wounded targets.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Status {
class BuffDamageByTargetHealthLostStatus;
}

namespace Framework::Skills {

class BaseSkill;
class BuffOnHealthThreshold;
class PassiveAttribute;

class WukuSkillUpgrader : public BaseLevelUpgrader {
public:
    std::vector<float> BoundlessStrikeDamages;
    std::vector<float> DashingStrikeDamages;
    std::vector<float> MirrorDanceCooldowns;
    std::vector<float> CriticalStrikeChances;
    std::vector<float> IronSkinDef;
    std::vector<float> PenetrationDamages;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    void SetMirrorDance(int level);

    std::vector<engine::Ref<Damage::DamageDealer>> _boundlessStrikDamage;
    engine::Ref<Damage::DamageDealer> _dashingStrikeDamage;
    std::vector<engine::Ref<BaseSkill>> _mirrorDanceSkill;
    engine::Ref<PassiveAttribute> _criticalStrikePassive;
    engine::Ref<BuffOnHealthThreshold> _ironSkin;
    engine::Ref<Status::BuffDamageByTargetHealthLostStatus> _penetration;
};

}  // namespace Framework::Skills
