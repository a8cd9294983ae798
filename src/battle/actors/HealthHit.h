#pragma once
// A health that counts hits: the damage calculator resolves every physical or magic hit on it to
// exactly 1, so its maximum is the number of hits the unit takes. No shields, no healing multiplier.
#include "battle/actors/HealthBase.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Character {

class Actor;

class HealthHit : public HealthBase {
public:
    HealthHit() : HealthBase(1) {}

    void Initialize() override;

    void OnDamageToHealth(Actor* attacker, Actor* defender, float damage, Damage::DamageSource* source);
    void OnHealthChange(int objectId, float amount);

protected:
    void OnDestroy() override;

private:
    bool _subscribed = false;
};

}  // namespace Framework::Character
