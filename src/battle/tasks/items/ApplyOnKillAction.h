#pragma once
// Fires on the holder, with a chance, each time the holder kills.
#include "battle/tasks/items/TriggerItemAction.h"

namespace Framework::Items {

class ApplyOnKillAction : public TriggerItemAction {
public:
    void OnKilledBy(Character::Actor* killed, Character::Actor* killer, int skillId);
    void Fields(engine::FieldVisitor& f) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _chance = 0;
};

}  // namespace Framework::Items
