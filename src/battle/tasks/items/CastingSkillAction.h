#pragma once
// Brings the item's own skill into the target's skill set, acting for the target, and casts it.
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"

namespace Framework::Damage {
class DamageDealer;
}
namespace Framework::Skills {
class BaseSkill;
}
namespace Framework::Tasks {
class SkillTask;
}

namespace Framework::Items {

class CastingSkillAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Start() override;

private:
    engine::Ref<Skills::BaseSkill> _skill;
    std::vector<engine::Ref<Tasks::SkillTask>> _skillTasks;
    std::vector<engine::Ref<Damage::DamageDealer>> _damageDealers;
};

}  // namespace Framework::Items
