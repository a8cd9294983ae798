#pragma once
// While its step runs, every n-th hit on the caster knocks it back from the attacker.
#include "battle/tasks/SkillTask.h"
#include "engine/Math.h"

namespace Framework::Tasks {

class KnockbackOnHitTask : public SkillTask {
public:
    void EngineEnable() override;
    void EngineDisable() override;
    void Begin() override;
    void OnHit(Character::Actor* attacker, int objectId, int skillId);
    void Fields(engine::FieldVisitor& f) override;

private:
    int _hitNumberPeriod = 1;
    float _distance = 0;
    float _speed = 10;
    float _knockbackDuration = 0.1f;
    bool _isKnockback = false;
    int _hitCounter = 0;
    engine::Vector3 _dest{};
};

}  // namespace Framework::Tasks
