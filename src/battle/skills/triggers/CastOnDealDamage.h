#pragma once
// Requests its skill each time its caster deals damage; the scheduler's refusals are its only limit.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class CastOnDealDamage : public TriggerBase {
public:
    void OnDamageResult(Character::Actor* attacker, Character::Actor* defender, float damage, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _unused = 0;
};

}  // namespace Framework::Skills
