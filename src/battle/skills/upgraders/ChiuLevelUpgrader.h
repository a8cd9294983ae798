#pragma once
// Chiu's skill levels: the water jail's damage, the spirit barrage's length, the sea world's surfaces,
// the soul burst's cooldown, fury of intellect's bonus and length, and blur's damage reduction. Chiu's
// third slot also decides whom fury of intellect buffs: its awakened form (variation 1) buffs the allies,
// every other form the caster; the upgrader follows the slot's changes while it lives.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace Framework::Skills {
class BaseSkill;
class Buff;
class PassiveAttribute;
class SkillVariation;
}  // namespace Framework::Skills
namespace Framework::Tasks {
class BuffTask;
class SpawnSurface;
}  // namespace Framework::Tasks

namespace Framework::Skills {

class ChiuLevelUpgrader : public BaseLevelUpgrader {
public:
    static constexpr int kAlliesVariation = 1;

    std::vector<float> WaterJailDamages;
    std::vector<float> SpiritBarrageDuration;
    std::vector<float> SeaWorldDuration;
    std::vector<float> SoulBurstCooldown;
    std::vector<float> SeaWorldDamages;
    std::vector<float> DamageReductions;

    void Awake() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;
    void OnSetUpgrade(int skillId, int level) override;

private:
    void OnVariationChanged(int variation);
    void SetFuryOfIntellect(int level);

    engine::Ref<Damage::DamageDealer> _waterJailDamageDealer;
    std::vector<engine::Ref<Buff>> _spiritBarrage;
    std::vector<engine::Ref<Tasks::SpawnSurface>> _spawnSurface;
    engine::Ref<SkillVariation> _skill3Variation;
    engine::Ref<BaseSkill> _soulBurst;
    engine::Ref<Tasks::BuffTask> _furyOfIntellect;
    engine::Ref<PassiveAttribute> _blur;

    // The variation heard, kept so the listener leaves it even when this object goes first.
    engine::Ref<SkillVariation> _subscribedVariation;
    int _variationListener = -1;
};

}  // namespace Framework::Skills
