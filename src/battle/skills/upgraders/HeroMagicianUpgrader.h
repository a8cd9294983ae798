#pragma once
// Dire Dice's skill levels: the risky dice's and the lucky coin's damage, the poor joker's lucky bonus,
// the magic trick's damage factor, the luck stealer's cooldown and the critical magic's chance.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Skills {

class BaseSkill;
class PoorJoker;
class MagicTrick;
class DamageEffectPassive;

class HeroMagicianUpgrader : public BaseLevelUpgrader {
public:
    void Fields(engine::FieldVisitor& f) override;

    std::vector<float> _riskyDiceDamage, _luckyCointDamage, _poorJookerDamageBuff, _magicTrickDamageMul,
        _luckStealerCooldown, _critChance;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    engine::Ref<Damage::DamageDealer> _riskyDiceDamageDealer, _luckyCoinDamageDealer;
    std::vector<engine::Ref<PoorJoker>> _poorJoker;
    engine::Ref<MagicTrick> _magicTrick;
    engine::Ref<BaseSkill> _luckStealer;
    engine::Ref<DamageEffectPassive> _criticalMagic;
};

}  // namespace Framework::Skills
