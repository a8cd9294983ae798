#pragma once
// A rage mode: for a duration the caster switches to its "rage" animation set, chases one enemy of a
// given tag and casts its attack skill on it whenever that skill is free.
#include <string>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace Framework::Skills {

class FocusAttack : public BaseSkill {
public:
    Character::Actor* CurrentTarget() const { return _currentTarget.Get(); }
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;
    void OnExecuting() override;
    void OnExit() override;

private:
    engine::Ref<BaseSkill> _attackSkill;
    float _duration = 0;
    std::string _targetTag;
    float _durationTimer = 0;
    float _delayIdle = 0.1f;
    float _delayTimer = 0;
    float _sqrRange = 0;
    engine::Ref<Character::Actor> _currentTarget;
};

}  // namespace Framework::Skills
