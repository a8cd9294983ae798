#pragma once
// Strikes of its caster on bleeding defenders lower their armour and raise the damage for that hit;
// every n-th such strike also carries a crit buff.
#include "battle/skills/BaseSkill.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Skills {

class SeekBlood : public BaseSkill {
public:
    Attributes::ModifierData& ArmorDebuff() { return _armorDebuff; }
    Attributes::ModifierData& DamageBuff() { return _damageBuff; }
    int CritCount() const { return _critCount; }
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource*,
                            int);
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    Attributes::ModifierData _armorDebuff;
    Attributes::ModifierData _damageBuff;
    Attributes::ModifierData _critBuff;
    int _critPeriod = 4;
    int _critCount = 0;
};

}  // namespace Framework::Skills
