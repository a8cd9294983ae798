/*
 * Adds the configured modifier to the group under the attribute name it carries, then completes in
 * the same call, even when no group is set.
 */
#include "battle/tasks/nodes/AddAttributeMod.h"

#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Tasks {

void AddAttributeMod::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_attributeGroup", _attributeGroup);
    f("_mod", _mod);
}

void AddAttributeMod::Begin() {
    Task::Begin();
    if (Attributes::AttributeGroup* group = _attributeGroup.Get()) {
        const std::string key = _mod.AttributeName();
        BrackwynGames::Attributes::Attribute* attribute = group->GetAttribute(key);
        // The check is by modifier pointer. Running the step again therefore refreshes the values
        // instead of stacking a second copy.
        if (attribute && attribute->HasModifier(_mod.Modifier().get()))
            group->UpdateModifierValues(key);
        else
            group->AddModifier(key, _mod.Modifier(), this);
    }
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::AddAttributeMod);
