#pragma once
// Fires on the holder each time it casts one of its button skills (ids 0 to 2).
#include "battle/tasks/items/TriggerItemAction.h"
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Items {

class AfterCastingSkillAction : public TriggerItemAction {
public:
    void OnCast(Character::Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _unused = 0;
};

}  // namespace Framework::Items
