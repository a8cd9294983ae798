#pragma once
// The ordinary health part: a plain shield and one shield per damage type in front of health. Takes
// damage from "dtd" and heals from "hchange" for its own object only, and announces "hzero" once per
// fall and "hfull" once per filling, while Initialized.
#include "battle/actors/HealthBase.h"
#include "battle/actors/IShield.h"
#include "engine/Ref.h"

namespace Framework::Attributes {
class AttributeGroup;
}
namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Character {

class Actor;

class Health : public HealthBase, public IShield {
public:
    Health() : HealthBase(100) {}

    // A rise adds the increase to current health; lowering it leaves current health until its next store.
    void SetMaxHealth(float value) override;
    void Initialize() override;

    // The plain shield; NaN is ignored.
    void SetCurrentShield(float value) override;
    float CurrentShield() const override { return _currentShield; }
    void SetMaxShield(float value) override { _maxShield = value; }
    float MaxShield() const override { return _maxShield; }
    float CurrentShieldPercentage() const override { return Fraction(_currentShield, _maxShield); }

    // Bus handlers.
    void OnDamageToHealth(Actor* attacker, Actor* defender, float damage, Damage::DamageSource* source);
    void OnHealthChange(int objectId, float amount);

    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnDestroy() override;

private:
    bool UnitIsDead() const;

    float _maxShield = 0;
    float _currentShield = 0;
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
    bool _subscribed = false;
};

}  // namespace Framework::Character
