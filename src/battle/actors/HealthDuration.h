#pragma once
// A health that is the unit's remaining lifetime in seconds: it drains by itself every frame (unless
// invincible) and hears neither hits nor heals. When it runs out it raises "hduend" then "hzero" and
// brings the unit's other health part (of the kind named on the template) down to 0 as well.
#include <string>

#include "battle/actors/IHealth.h"
#include "engine/Ref.h"

namespace Framework::Character {

class HealthDuration : public IHealth {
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

    IHealth* ForcedZeroHealth() const { return _forcedZeroHealth.Get(); }

    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float _maxHealth = 0;
    float _currentHealth = 0;
    bool _invincible = false;
    std::string _forcedZeroHealthType;  // registered class name of the linked health part
    engine::Ref<IHealth> _forcedZeroHealth;
    bool _isZero = false;
    bool _isFull = false;
};

}  // namespace Framework::Character
