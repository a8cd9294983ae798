#pragma once
// Azula's skill levels: the demon hand's damage, the blessed hammer's share of her attack, the damage
// taken under falling-for-god, revenge's chance, the golden petal's reach and the iron-pain bonus.
#include <vector>

#include "battle/skills/upgraders/BaseLevelUpgrader.h"

namespace engine {
class Transform;
}
namespace Framework::Attributes {
class MinionAttributePercentage;
}
namespace Framework::Tasks {
class BuffTask;
}

namespace Framework::Skills {

class Aura;
class CastOnHit;
class PassiveAttribute;

class AzulaSkillUpgrader : public BaseLevelUpgrader {
public:
    // The petal's effect art is drawn for this radius at scale 1.5.
    static constexpr float kPetalArtRadius = 1.7f;
    static constexpr float kPetalArtScale = 1.5f;

    std::vector<float> DemonHandDamages;
    std::vector<float> BlessedHammerDamages;
    std::vector<float> FallingForGodDamageReductions;
    std::vector<float> RevengeChances;
    std::vector<float> GoldenPetalRadius;
    std::vector<float> IronPainBuff;

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnSetUpgrade(int skillId, int level) override;

private:
    engine::Ref<Damage::DamageDealer> _demonHandDamage;
    engine::Ref<Attributes::MinionAttributePercentage> _minionAttribute;
    engine::Ref<Tasks::BuffTask> _buff;
    engine::Ref<CastOnHit> _revenge;
    engine::Ref<Aura> _goldenPetal;
    engine::Ref<engine::Transform> _goldenPetalEffect;
    engine::Ref<PassiveAttribute> _ironPain;
};

}  // namespace Framework::Skills
