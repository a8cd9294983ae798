#pragma once
// A task-graph skill that runs its graph on the caster's target, then again beside further enemies that
// were in sight when it was cast, teleporting the caster next to each, up to a number of further runs.
#include <vector>

#include "battle/skills/BaseSkill.h"
#include "engine/Ref.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}

namespace Framework::Skills {

class MultiTargetSkill : public BaseSkill {
public:
    int ExecuteCount() const { return _executeCount; }

    void EngineEnable() override;
    void EngineDisable() override;
    void EngineAwake() override;
    void Reset() override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnCasting() override;

private:
    void OnComplete();
    // A random remaining enemy of the cast's snapshot, taken off the list; none when it is empty.
    Character::Actor* QueryTarget();
    void TeleportNextTo(Character::Actor* target);

    int _executeTime = 0;
    engine::Ref<BrackwynGames::TaskManagement::TaskRunner> _taskRunner;
    int _executeCount = 0;
    std::vector<engine::Ref<Character::Actor>> _possibleTargets;
    int _completeListener = -1;
};

}  // namespace Framework::Skills
