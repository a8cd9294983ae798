#pragma once
// A skill that never needs casting: while its actor is enabled, each kill by its caster of a victim
// carrying the required status kind (none named: any victim) shortens the running cooldowns of its
// listed skills.
#include <string>
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class ReduceCooldownOnKill : public BaseSkill {
public:
    float CooldownReduction() const { return _reduction; }
    void SetCooldownReduction(float r) { _reduction = r; }
    void OnKill(Character::Actor* victim, Character::Actor* killer, int skillId);
    void EngineEnable() override;
    void EngineDisable() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _requiredStatus;
    float _reduction = 0;
    std::vector<engine::Ref<BaseSkill>> _skills;
};

}  // namespace Framework::Skills
