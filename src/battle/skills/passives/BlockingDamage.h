#pragma once
// With a chance, blocks a share of a hit on its caster: a one-calculation lowering of the damage the
// caster receives, so the attacker's own damage is never changed.
#include <memory>

#include "battle/skills/BaseSkill.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Skills {

class BlockingDamage : public BaseSkill {
public:
    float BlockedChance() const { return _blockedChance; }
    void SetBlockedChance(float c) { _blockedChance = c; }
    float BlockedPercent() const { return _blockedPercent; }
    void SetBlockedPercent(float p) { _blockedPercent = p; }
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource*,
                            int);
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    float _blockedChance = 0;
    float _blockedPercent = 0;
};

}  // namespace Framework::Skills
