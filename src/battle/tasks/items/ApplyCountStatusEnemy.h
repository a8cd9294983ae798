#pragma once
// Records its holder and acts no further: the status kind it names is kept for the item data.
#include <string>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"

namespace Framework::Items {

class ApplyCountStatusEnemy : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override { _actor = actor; }
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    std::string _statusType;
    engine::Ref<Character::Actor> _actor;
};

}  // namespace Framework::Items
