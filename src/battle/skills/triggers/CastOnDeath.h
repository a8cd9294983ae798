#pragma once
// When its actor's health first reaches zero: casts its skill directly, spawns its effect templates
// at the actor and its templates here, and starts its task runners.
#include <vector>
#include "battle/skills/triggers/TriggerBase.h"

namespace BrackwynGames::TaskManagement {
class TaskRunner;
}

namespace Framework::Skills {

class CastOnDeath : public TriggerBase {
public:
    void OnHealthZero(int objectId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<engine::Ref<engine::GameObject>> _effectTemplates;
    std::vector<engine::Ref<engine::GameObject>> _templates;
    std::vector<engine::Ref<BrackwynGames::TaskManagement::TaskRunner>> _taskRunners;
};

}  // namespace Framework::Skills
