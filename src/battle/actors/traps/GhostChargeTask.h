#pragma once
// A skill step: the caster charges _distance along its facing (kept inside its movement bound) over
// _chargeDuration. The first enemy that enters the trigger on the task's object stops the charge and
// ends the caster's invincibility; the caster then sticks to that enemy for _stickDuration seconds.
// The step completes when the charge ends without contact, or when the sticking time is over.
#include "battle/tasks/SkillTask.h"
#include "engine/Ref.h"

namespace engine {
class Transform;
}

namespace Framework::Character {

class GhostChargeTask : public Tasks::SkillTask {
public:
    engine::Transform* StuckTarget() const { return _target.Get(); }

    void Begin() override;
    void Run() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnTriggerEnter2D(engine::Collider2D* other) override;

private:
    float _distance = 0;
    float _chargeDuration = 0;
    float _stickDuration = 0;
    float _followSpeed = 0;
    int _tweenId = 0;
    engine::Ref<engine::Transform> _target;
    float _timer = 0;
};

}  // namespace Framework::Character
