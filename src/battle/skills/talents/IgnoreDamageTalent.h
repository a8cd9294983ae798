#pragma once
// A talent slot whose effect was never given: its settings load and it acts on nobody.
#include "battle/effects/DamageType.h"
#include "battle/skills/talents/BaseTalent.h"

namespace Framework::Talents {

class IgnoreDamageTalent : public BaseTalent {
public:
    void Fields(engine::FieldVisitor& f) override;

private:
    float _healthThreshold = 0;
    Damage::DamageType _damageType = Damage::DamageType::PHYSICAL;
    int _maxHitNumber = 3;
    float _duration = 5;
};

}  // namespace Framework::Talents
