#pragma once
// A passive that puts one damage effect on its dealers when cast (once per dealer, however often it is
// cast) and goes on executing; DamageEffectPassive is the same ending at once.
#include <vector>

#include "battle/skills/PassiveSkill.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class BaseDamageEffect;
class DamageDealer;
}  // namespace Framework::Damage

namespace Framework::Skills {

class AddDamageEffectPassive : public PassiveSkill {
public:
    Damage::BaseDamageEffect* DamageEffect() const { return _damageEffect.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    virtual bool EndsAtCast() const { return false; }

private:
    std::vector<engine::Ref<Damage::DamageDealer>> _damageDealers;
    engine::Ref<Damage::BaseDamageEffect> _damageEffect;
};

class DamageEffectPassive : public AddDamageEffectPassive {
protected:
    bool EndsAtCast() const override { return true; }
};

}  // namespace Framework::Skills
