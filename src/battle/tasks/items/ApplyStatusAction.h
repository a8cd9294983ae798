#pragma once
// Gives the target its statuses, credited to the action's own object.
#include <vector>
#include "battle/tasks/items/BaseItemAction.h"

#include "engine/Ref.h"

namespace Framework::Items {

class ApplyStatusAction : public BaseItemAction {
public:
    void Apply(Character::Actor* actor) override;
    void Remove(Character::Actor*) override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _statusTemplates;
};

}  // namespace Framework::Items
