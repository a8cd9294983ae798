#pragma once
// An on-hit effect a damage dealer runs around the calculation of each hit: BEFORE effects run just
// before the defender's calculator (they may queue temporary modifiers for the hit), AFTER effects only
// when the hit landed. An effect decides by itself whether it acts (its own chance, its own filters).
#include "engine/Component.h"
#include "engine/Reflection.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Damage {

enum class ApplyingOrder { BEFORE = 0, AFTER = 1 };

class BaseDamageEffect : public engine::Behaviour {
public:
    ApplyingOrder Order() const { return _applyingOrder; }
    void SetOrder(ApplyingOrder order) { _applyingOrder = order; }
    virtual void Apply(Character::Actor* attacker, Character::Actor* defender) = 0;

    void Fields(engine::FieldVisitor& f) override { f("_applyingOrder", _applyingOrder); }

private:
    ApplyingOrder _applyingOrder = ApplyingOrder::AFTER;
};

}  // namespace Framework::Damage
