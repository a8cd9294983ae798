#pragma once
// Simon's skill levels: the bone chain's damage, the bone armour's duration, the soul control's damage,
// the lasting health bonus, iron will (which follows the owner's bone chain) and the magic resistance.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Status {
class AttributeStatus;
class BaseStatus;
}  // namespace Framework::Status

namespace Framework::Skills {

class IronWill;
class PassiveAttribute;

class SimonSkillUpgrader : public BaseLevelUpgrader {
public:
    std::vector<float> BoneChainDamages;
    std::vector<float> BoneArmorDurations;
    std::vector<float> SoulControlDamages;
    std::vector<float> MaxHPPercentages;
    std::vector<float> ArmorPercentages;
    std::vector<float> MagicResistPercentages;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    void SetIronWill(int level);

    engine::Ref<Damage::DamageDealer> _boneChainDamageDealer;
    std::vector<engine::Ref<Status::BaseStatus>> _boneArmorStatus;
    std::vector<engine::Ref<Damage::DamageDealer>> _soulControlDamageDealer;
    engine::Ref<PassiveAttribute> _maxHPStatus;
    engine::Ref<IronWill> _ironWill;
    engine::Ref<Status::AttributeStatus> _ironWillBuff;
    engine::Ref<Status::AttributeStatus> _magicResistBuff;
};

}  // namespace Framework::Skills
