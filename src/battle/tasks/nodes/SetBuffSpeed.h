#pragma once
// Puts its modifier on the caster's "speed" when it begins (once); RemoveBuff, bound by a template,
// takes it off.
#include <memory>

#include "battle/tasks/SkillTask.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Tasks {

class SetBuffSpeed : public SkillTask {
public:
    SetBuffSpeed();
    void Begin() override;
    void RemoveBuff();
    void Fields(engine::FieldVisitor& f) override;

private:
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _mod;
};

}  // namespace Framework::Tasks
