#pragma once
// A BEFORE on-hit effect that hands its attacker and defender modifiers to the defender's calculator as
// one-calculation temporary modifiers, for at most a number of hits until it is reset.
#include <vector>

#include "battle/effects/BaseDamageEffect.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {

class LimitUseTempAttribute : public BaseDamageEffect {
public:
    LimitUseTempAttribute();
    int MaxUse() const { return _maxUse; }
    int UseCount() const { return _useCount; }
    const std::vector<Attributes::ModifierData>& AttackerTemp() const { return _attackerTemp; }
    const std::vector<Attributes::ModifierData>& DefenderTemp() const { return _defenderTemp; }
    void SetAttackerTemp(const std::vector<Attributes::ModifierData>& mods) { _attackerTemp = mods; }
    void SetDefenderTemp(const std::vector<Attributes::ModifierData>& mods) { _defenderTemp = mods; }
    void Reset() { _useCount = 0; }
    void Apply(Character::Actor* attacker, Character::Actor* defender) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    int _maxUse = 1;
    std::vector<Attributes::ModifierData> _attackerTemp;
    std::vector<Attributes::ModifierData> _defenderTemp;
    int _useCount = 0;
};

}  // namespace Framework::Damage
