#pragma once
// Fires on the holder every period, counted from its Apply.
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class PeriodicalMultiActionItem : public TriggerItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    float _period = 0;
    float _timer = 0;
};

}  // namespace Framework::Items
