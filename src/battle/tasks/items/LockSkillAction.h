#pragma once
// Holds one skill of the holder locked, every frame.
#include "battle/tasks/items/BaseItemAction.h"
#include "engine/Ref.h"

namespace Framework::Items {

class LockSkillAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override { _actor = actor; }
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

protected:
    void Update() override;

private:
    int _skillId = 0;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
