#pragma once
// Holds the caster still in a looped pose for one cycle of it plus a duration, its behaviour states
// switched off meanwhile.
#include <string>

#include "battle/tasks/SkillTask.h"

namespace Framework::Tasks {

class ActorStandingTask : public SkillTask {
public:
    void Begin() override;
    void Run() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _animation = "idle";
    float _duration = 0;
    float _timer = 0;
};

}  // namespace Framework::Tasks
