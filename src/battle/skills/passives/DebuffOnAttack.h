/*
 * Declares a skill whose event handler applies a configurable list of modifiers to the defender.
 */
#pragma once
// Every defender its caster strikes keeps one set of its modifiers.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Damage {
class DamageSource;
}

namespace Framework::Skills {

class DebuffOnAttack : public BaseSkill {
public:
    // Hands out the live list; the handler walks it at each strike, so an edit takes effect from
    // the next strike on.
    std::vector<Attributes::ModifierData>& ModeData() { return _modData; }
    void OnBeginCalculation(Character::Actor* attacker, Character::Actor* defender, Damage::DamageSource*,
                            int);
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<Attributes::ModifierData> _modData;
};

}  // namespace Framework::Skills
