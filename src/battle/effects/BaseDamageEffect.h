#pragma once
// An on-hit effect a damage dealer runs around the calculation of each hit: BEFORE effects run just
// before the defender's calculator (they may queue temporary modifiers for the hit), AFTER effects only
// when the hit landed. An effect decides by itself whether it acts (its own chance, its own filters);
// the dealer rolls nothing. One effect may be listed by many dealers.
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Damage {

enum class ApplyingOrder { BEFORE = 0, AFTER = 1 };

class BaseDamageEffect : public engine::Behaviour {
public:
    using HitApplyingOrder = ApplyingOrder;

    ApplyingOrder Order() const { return _applyingOrder; }
    void SetOrder(ApplyingOrder order) { _applyingOrder = order; }
    float Chance() const { return _chance; }
    void SetChance(float chance) { _chance = chance; }

    // Called by the dealer with the attacker after the owner substitution (maybe none) and a defender
    // that is not flagged dead.
    virtual void Apply(Character::Actor* attacker, Character::Actor* defender) = 0;

    void Fields(engine::FieldVisitor& f) override;

protected:
    // For the kinds that roll: true when the chance is at least a uniform draw in [0, 1].
    bool RollChance() const;

private:
    float _chance = 1;
    ApplyingOrder _applyingOrder = ApplyingOrder::AFTER;
};

}  // namespace Framework::Damage
