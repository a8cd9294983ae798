#pragma once
// Adds its modifiers to the target's attributes; Remove takes them off again. A target that already
// holds one of them is not given it twice.
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "framework/attributes/ModifierData.h"

namespace Framework::Items {

class ApplyModifierAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor* actor) override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<Attributes::ModifierData> _mods;
};

}  // namespace Framework::Items
