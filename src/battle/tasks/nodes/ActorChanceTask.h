#pragma once
// Lets the tasks of its step play out only with a chance read from one of the caster's attributes.
#include "battle/tasks/SkillTask.h"
#include "framework/util/Keyword.h"

namespace Framework::Tasks {

class ActorChanceTask : public SkillTask {
public:
    void Begin() override;
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    BrackwynGames::Inspector::Keyword _attributeName;
};

}  // namespace Framework::Tasks
