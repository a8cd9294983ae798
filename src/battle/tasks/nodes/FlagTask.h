#pragma once
// The shape of the skill-bound switch nodes: Begin sets the node's value and completes; a stop of the
// skill sets the same value again, so the last such node of a graph decides what stays set. Kinds give
// Apply; kinds whose flag others share restore what they found instead (see SetInvincible).
#include "battle/tasks/SkillTask.h"

namespace Framework::Tasks {

class FlagTask : public SkillTask {
public:
    void Begin() override {
        SkillTask::Begin();
        Apply();
        SetIsCompleted(true);
    }
    void Interrupt() override { Apply(); }

protected:
    virtual void Apply() = 0;
};

}  // namespace Framework::Tasks
