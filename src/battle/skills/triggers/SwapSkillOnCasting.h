#pragma once
// Each cast of a target skill may (by chance) hand that skill's slot to this skill for one cast.
#include "battle/skills/triggers/TriggerBase.h"

namespace Framework::Skills {

class SwapSkillOnCasting : public TriggerBase {
public:
    float Chance() const { return _chance; }
    void SetChance(float c) { _chance = c; }
    void OnCast(Character::Actor* caster, BaseSkill* skill);
    void OnExitCasting();
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::Ref<BaseSkill> _targetSkill;
    float _chance = 0;
    bool _swapped = false;
    engine::Ref<BaseSkill> _listenedSkill;
};

}  // namespace Framework::Skills
