#pragma once
// Brings the item's own skill into the holder's skill set and casts it, with a chance, on each basic
// attack the holder casts.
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

class CastOnAttackAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void OnCast(Character::Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _chance = 0;
    engine::Ref<Skills::BaseSkill> _skill;
    std::vector<engine::Ref<Damage::DamageDealer>> _damageDealers;
    std::vector<engine::Ref<Tasks::SkillTask>> _skillTasks;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
