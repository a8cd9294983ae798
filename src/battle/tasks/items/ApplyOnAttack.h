#pragma once
// Fires on the holder, with a chance, each time it casts its basic attack; Remove takes back on
// the holder.
#include "battle/tasks/items/TriggerItemAction.h"
namespace Framework::Skills {
class BaseSkill;
}

namespace Framework::Items {

class ApplyOnAttack : public TriggerItemAction {
public:
    void Remove(Character::Actor* actor) override;
    void OnCast(Character::Actor* caster, Skills::BaseSkill* skill);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _chance = 0;
};

}  // namespace Framework::Items
