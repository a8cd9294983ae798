#pragma once
// What every health kind keeps and answers alike: current and maximum health, the invincible switch, the
// once-per-fall and once-per-filling marks, their accessors and fields, and the reset of a new life. The
// kinds differ in how health changes (Health: hits and heals behind shields; HealthHit: one per hit;
// HealthDuration: it drains by itself).
#include "battle/actors/IHealth.h"

namespace Framework::Character {

class HealthBase : public IHealth {
public:
    void SetCurrentHealth(float value) override {
        StoreClampedHealth(value, _maxHealth, _currentHealth, _isZero, _isFull);
    }
    float CurrentHealth() const override { return _currentHealth; }
    void SetMaxHealth(float value) override { _maxHealth = value; }
    float MaxHealth() const override { return _maxHealth; }
    void SetInvincible(bool value) override { _invincible = value; }
    bool Invincible() const override { return _invincible; }
    float CurrentHealthPercentage() const override { return Fraction(_currentHealth, _maxHealth); }
    // A new life: not fallen, not full, not yet initialised.
    void Reset() override;

    // The interface's fields, then _maxHealth, _currentHealth and _invincible.
    void Fields(engine::FieldVisitor& f) override;

protected:
    explicit HealthBase(float maxHealth) : _maxHealth(maxHealth) {}

    float _maxHealth;
    float _currentHealth = 0;
    bool _invincible = false;
    bool _isZero = false;
    bool _isFull = false;
};

}  // namespace Framework::Character
