#pragma once
// Begin: asks the unit's machine for its cast-skill state. Execute: asks the skill engine to cast the
// skill of id _id, every frame (the engine refuses while the skill is queued, cooling or it is busy).
#include "battle/actors/utility/Action.h"

namespace Framework::UAI {

class PerformSkill : public UtilityAI::Action {
public:
    int SkillId() const { return _id; }
    void Begin(UtilityAI::IContext& context) override;
    void Execute(UtilityAI::IContext& context) override;
    void Stop(UtilityAI::IContext& context) override {}

    void Fields(engine::FieldVisitor& f) override;

private:
    int _id = 0;
};

}  // namespace Framework::UAI
