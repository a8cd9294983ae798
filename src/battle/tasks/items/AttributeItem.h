#pragma once
// An item that holds its modifiers on the holder's attributes from its start to its end.
#include <vector>

#include "battle/tasks/items/BaseItem.h"
#include "framework/attributes/ModifierData.h"

namespace Framework::Items {

class AttributeItem : public BaseItem {
public:
    void Begin() override;
    void Execute() override {}
    void End() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    std::vector<Attributes::ModifierData> _mods;
};

}  // namespace Framework::Items
