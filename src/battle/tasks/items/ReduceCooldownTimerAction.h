#pragma once
// Brings every active skill of the target closer to ready by a duration. Nothing to take back.
#include "battle/tasks/items/BaseItemAction.h"

namespace Framework::Items {

class ReduceCooldownTimerAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    float _duration = 0;
};

}  // namespace Framework::Items
