#pragma once
// Ginji's skill levels: the three slashes' damage, the near-death attack bonus, the cooldown a kill takes
// off the after-shock skills and how long a rampage lasts.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Skills {

class BuffOnAttack;
class ReduceCooldownOnKill;
class StackableBuffOnKill;

class HeroSamuraiUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> LightningSlashDamages, DancingSlashDamages, LightningDragonDamages,
        NearDeathDamageBuffs, AfterShockCooldownBuffs, RampageDurations;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    engine::Ref<Damage::DamageDealer> _lightningSlashDamage, _dancingSlashDamage;
    std::vector<engine::Ref<Damage::DamageDealer>> _lightningDragonDamage;
    engine::Ref<BuffOnAttack> _nearDeath;
    engine::Ref<ReduceCooldownOnKill> _afterShock;
    engine::Ref<StackableBuffOnKill> _rampage;
};

}  // namespace Framework::Skills
