#pragma once
// Makes the caster invincible (or not) when its step begins. A stop of the skill puts back what this
// node found when it began, so an interrupted graph never leaves the caster invincible by mistake; a
// node that never began this run changes nothing (what a node found is forgotten when its graph stops).
#include "battle/tasks/SkillTask.h"

namespace Framework::Tasks {

class SetInvincible : public SkillTask {
public:
    void EngineAwake() override;
    void Begin() override;
    void Interrupt() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    bool _invincible = false;
    bool _captured = false;
    bool _prior = false;
};

}  // namespace Framework::Tasks
