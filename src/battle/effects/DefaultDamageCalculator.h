#pragma once
// The shared do-nothing damage calculator of units without one: they take no damage.
#include "battle/effects/IDamageCalculator.h"

namespace Framework::Damage {

class DefaultDamageCalculator final : public IDamageCalculator {
public:
    static DefaultDamageCalculator& NullDamageCalculator();

    void Initialize() override {}
    void SetImmuneDamageType(DamageType, bool) override {}
    bool CalculateDamage(Character::Actor*, Character::Actor*, DamageSource&, bool& lastHit,
                         bool& crit) override {
        lastHit = false;
        crit = false;
        return false;
    }
    void AddAttackerTemporaryModifier(const std::string&, ModifierPtr) override {}
    void AddDefenderTemporaryModifier(const std::string&, ModifierPtr) override {}
};

}  // namespace Framework::Damage
