#pragma once
// Kritcat's skill levels: the brigand ground's damage and the armour its steal takes and keeps, the trick's
// and the greedy bag's damage, the bonus per nearby enemy, the two-finger steal on every hit and the share
// of health the never-death shield holds.
//
// The steal and the shield are statuses spawned from status templates, so those two targets name the
// template and the row writes the status component found on or below it.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace engine {
class GameObject;
}
namespace Framework::Damage {
class StealthAttributeEffect;
}

namespace Framework::Skills {

class BuffByEnemyNumber;

class KritcatSkillUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> VungDaoTacDamages, VungDaoTacDamageSteal, VungDaoTacStealDuration, ThuThuatDamages,
        TuiThamLamDamages, LamPhatDamageBuffs, BacThay2NgonStolenArmors, NeverDeathShieldHP;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    engine::Ref<Damage::DamageDealer> _brigandDamageDealer;
    engine::Ref<engine::GameObject> _stealDuration;
    std::vector<engine::Ref<Damage::DamageDealer>> _trickDamageDealer;
    engine::Ref<Damage::DamageDealer> _greedyBagDamageDealer;
    engine::Ref<BuffByEnemyNumber> _lamPhatBuff;
    engine::Ref<Damage::StealthAttributeEffect> _twoFingerEffect;
    engine::Ref<engine::GameObject> _neverDeathShield;
};

}  // namespace Framework::Skills
