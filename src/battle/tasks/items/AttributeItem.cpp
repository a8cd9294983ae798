/*
 * Begin adds each modifier with this item as its source, and End removes by that source, so the
 * two need no matching list. Both do nothing without a holder or an attribute group.
 */
#include "battle/tasks/items/AttributeItem.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Items {

void AttributeItem::Fields(engine::FieldVisitor& f) {
    f("_mods", _mods);
}

void AttributeItem::Begin() {
    Character::Actor* holder = Actor();
    Attributes::AttributeGroup* group = holder ? holder->Attribute() : nullptr;
    if (!group) return;
    // There is no check for modifiers already present; BeginOnce in the base class is what keeps
    // Begin to a single run.
    for (const auto& entry : _mods) group->AddModifier(entry.AttributeName(), entry.Modifier(), this);
}

void AttributeItem::End() {
    Character::Actor* holder = Actor();
    if (Attributes::AttributeGroup* group = holder ? holder->Attribute() : nullptr)
        group->RemoveModifiersFromSource(this);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::AttributeItem);
