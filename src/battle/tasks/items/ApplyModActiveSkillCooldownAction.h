#pragma once
// Puts its modifier on the cooldown of every active skill of the target.
#include <memory>
#include "battle/tasks/items/BaseItemAction.h"

#include "framework/attributes/AttributeModifier.h"

namespace Framework::Items {

class ApplyModActiveSkillCooldownAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _modifier;
};

}  // namespace Framework::Items
