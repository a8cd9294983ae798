#pragma once
// An item that gives its holder its statuses when it begins, credited to the item's own object.
#include <vector>

#include "battle/tasks/items/BaseItem.h"
#include "engine/Ref.h"

namespace engine {
class GameObject;
}

namespace Framework::Items {

class StatusItem : public BaseItem {
public:
    void Begin() override;
    void Execute() override {}
    void End() override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<engine::GameObject>> _statusTemplates;
};

}  // namespace Framework::Items
