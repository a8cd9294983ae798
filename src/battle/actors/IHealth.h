#pragma once
// The health part of a unit: an abstract component, base of Health, HealthDuration and HealthHit. It
// holds the floor of current health, the flag the attribute updater sets once health was filled, and
// one shield per damage type (each absorbs only damage of its type). There is no do-nothing health:
// Actor::Health() may be none.
#include <map>

#include "battle/effects/DamageType.h"
#include "engine/Component.h"

namespace Framework::Character {

class IHealth : public engine::Behaviour {
public:
    using DamageType = Damage::DamageType;

    // Stores health and raises "hzero" / "hfull" by the rules of the kind.
    virtual void SetCurrentHealth(float value) = 0;
    virtual float CurrentHealth() const = 0;
    virtual void SetMaxHealth(float value) = 0;
    virtual float MaxHealth() const = 0;
    // While set, incoming damage is ignored.
    virtual void SetInvincible(bool value) = 0;
    virtual bool Invincible() const = 0;
    // Current over maximum; 0 while the maximum is 0 or less (an empty bar, never a non-finite one).
    virtual float CurrentHealthPercentage() const = 0;
    // Clears the zero and full flags and Initialized; the values stay.
    virtual void Reset() = 0;
    // Builds the shields, one per damage type, all 0. Called once when the unit's object is created.
    virtual void Initialize();

    float MinHP() const { return _minHealth; }
    void SetMinHP(float value) { _minHealth = value; }
    bool Initialized() const { return _initialized; }
    void SetInitialized(bool value) { _initialized = value; }
    void AddShieldDamageType(DamageType type, float amount) { _shieldDict[type] += amount; }
    void SetShieldDamageType(DamageType type, float amount) { _shieldDict[type] = amount; }
    float GetShieldDamageType(DamageType type) const;

    void Fields(engine::FieldVisitor& f) override;

protected:
    // The shared rule of health kinds that count down to zero: clamps to [MinHP, maxHealth], announces
    // "hzero" once per fall and "hfull" once per filling (while Initialized), and keeps the two flags.
    void StoreClampedHealth(float value, float maxHealth, float& current, bool& isZero, bool& isFull);
    // Passes damage through the shield of its type: what the shield does not absorb is returned.
    float DamageShieldDamageType(DamageType type, float damage);
    // The same rule on any shield value.
    static float Absorb(float& shield, float damage);
    // Current over maximum, 0 for a maximum of 0 or less.
    static float Fraction(float current, float maximum);

private:
    float _minHealth = 0;
    bool _initialized = false;
    std::map<DamageType, float> _shieldDict;
};

}  // namespace Framework::Character
