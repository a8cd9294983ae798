#pragma once
// Raises the target's "healing mul" by a percentage (once per target).
#include <memory>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"
#include "framework/attributes/AttributeModifier.h"

namespace Framework::Items {

class IncreaseBuffHealthEfficiency : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    float _percentage = 0;
    engine::Ref<Character::Actor> _actor;
    std::shared_ptr<BrackwynGames::Attributes::AttributeModifier> _mod;
};

}  // namespace Framework::Items
