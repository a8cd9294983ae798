/*
 * Removes modifiers by their source: the task that added them is handed to the group as the key,
 * so both references must be set for anything to happen.
 */
#include "battle/tasks/nodes/RemoveAttributeMod.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Tasks {

void RemoveAttributeMod::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_addAttributeTask", _addAttributeTask);
    f("_attributeGroup", _attributeGroup);
}

void RemoveAttributeMod::Begin() {
    Task::Begin();
    if (auto* g = _attributeGroup.Get(); g && _addAttributeTask)
        g->RemoveModifiersFromSource(_addAttributeTask.Get());
    // Completes even with a reference missing.
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::RemoveAttributeMod);
