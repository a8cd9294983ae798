#pragma once
// An item that applies its actions to its holder, in order, when it begins.
#include <vector>

#include "battle/tasks/items/BaseItem.h"
#include "engine/Ref.h"

namespace Framework::Items {

class BaseItemAction;

class MultiActionItem : public BaseItem {
public:
    void Begin() override;
    void Execute() override {}
    void End() override {}
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<engine::Ref<BaseItemAction>> _actions;
};

}  // namespace Framework::Items
