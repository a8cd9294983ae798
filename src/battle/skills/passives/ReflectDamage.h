#pragma once
// Sends a share of every hit its caster takes back to the attacker, or to every enemy in sight within a
// radius; reflected hits never reflect again.
#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}

namespace Framework::Skills {

class ReflectDamage : public BaseSkill {
public:
    float ReflectPercentage() const { return _reflectPercentage; }
    void SetReflectPercentage(float p) { _reflectPercentage = p; }
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage, int skillId);
    void EngineAwake() override;
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<Damage::DamageDealer> _damageDealer;
    bool _reflectAround = false;
    float _radius = 0;
    float _reflectPercentage = 0;
};

}  // namespace Framework::Skills
