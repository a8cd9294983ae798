#pragma once
// The resolver of the hits a unit receives: one per actor, reached through Actor::DamageCalculator(),
// which hands out the shared do-nothing calculator when the unit has none.
#include <memory>
#include <string>

#include "battle/effects/DamageType.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Character {
class Actor;
}

namespace Framework::Damage {

class DamageSource;

class IDamageCalculator {
public:
    using ModifierPtr = std::shared_ptr<BrackwynGames::Attributes::AttributeModifier>;
    virtual ~IDamageCalculator() = default;
    // Called once when the actor's object is created: every damage type not immune, empty queues.
    virtual void Initialize() = 0;
    virtual void SetImmuneDamageType(DamageType type, bool immune) = 0;
    // Resolves one hit on this calculator's actor (the defender; the attacker may be none). True when
    // the hit landed; lastHit when this hit left the defender dead, crit when it was a critical.
    virtual bool CalculateDamage(Character::Actor* defender, Character::Actor* attacker, DamageSource& source,
                                 bool& lastHit, bool& crit) = 0;
    // Queue a modifier of the named attribute for the attacker / for this actor, for the next hit.
    virtual void AddAttackerTemporaryModifier(const std::string& name, ModifierPtr mod) = 0;
    virtual void AddDefenderTemporaryModifier(const std::string& name, ModifierPtr mod) = 0;
};

}  // namespace Framework::Damage
