#pragma once
// A cost paid in health: a share of the maximum plus a flat amount, drawn from the caster's health part.
#include "battle/actors/IHealth.h"
#include "battle/skills/BaseSkillCost.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class BloodMagicCost : public BaseSkillCost {
public:
    float HealthPercentageCost() const { return _percentage; }
    void SetHealthPercentageCost(float v) { _percentage = v; }
    float HealthFlatCost() const { return _flatHealth; }
    void SetHealthFlatCost(float v) { _flatHealth = v; }
    // The health part paid from; when none is set, the caster's own health part is used.
    void SetHealth(Character::IHealth* health);

    // True when current health is strictly above the amount.
    bool CanCast() const override;
    bool Consume() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    Character::IHealth* HealthPart() const;
    float Amount(const Character::IHealth& health) const;

    engine::Ref<Character::IHealth> _health;
    float _percentage = 0;
    float _flatHealth = 0;
};

}  // namespace Framework::Skills
