#pragma once
// A health that counts hits: the damage calculator resolves every physical or magic hit on it to
// exactly 1, so its maximum is the number of hits the unit takes. No shields, no healing multiplier.
#include "battle/actors/IHealth.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Character {

class Actor;

class HealthHit : public IHealth {
public:
    void SetCurrentHealth(float value) override;
    float CurrentHealth() const override { return _currentHealth; }
    void SetMaxHealth(float value) override { _maxHealth = value; }
    float MaxHealth() const override { return _maxHealth; }
    void SetInvincible(bool value) override { _invincible = value; }
    bool Invincible() const override { return _invincible; }
    float CurrentHealthPercentage() const override { return Fraction(_currentHealth, _maxHealth); }
    void Reset() override;
    void Initialize() override;

    void OnDamageToHealth(Actor* attacker, Actor* defender, float damage, Damage::DamageSource* source);
    void OnHealthChange(int objectId, float amount);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    float _maxHealth = 1;
    float _currentHealth = 0;
    bool _invincible = false;
    bool _isZero = false;
    bool _isFull = false;
    bool _subscribed = false;
};

}  // namespace Framework::Character
