#pragma once
// Fires on the holder, with a chance, each time the holder is hit.
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class ApplyOnHitAction : public TriggerItemAction {
public:
    void OnHitTarget(Character::Actor* attacker, Character::Actor* hit, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _chance = 0;
};

}  // namespace Framework::Items
