#pragma once
// Takes off every modifier an attribute-modifier node put on a group.
#include "battle/tasks/Task.h"
#include "engine/Ref.h"
namespace Framework::Attributes {
class AttributeGroup;
}

namespace Framework::Tasks {

class RemoveAttributeMod : public BrackwynGames::TaskManagement::Task {
public:
    void Begin() override;
    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<BrackwynGames::TaskManagement::Task> _addAttributeTask;
    engine::Ref<Attributes::AttributeGroup> _attributeGroup;
};

}  // namespace Framework::Tasks
