/*
 * Apply and Remove walk the same list of entries and reach the target through its attribute group.
 * A null actor or one without a group is left alone by both.
 */
#include "battle/tasks/items/ApplyModifierAction.h"

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Items {

void ApplyModifierAction::Fields(engine::FieldVisitor& f) {
    f("_mods", _mods);
}

void ApplyModifierAction::Apply(Character::Actor* actor) {
    Attributes::AttributeGroup* group = actor ? actor->Attribute() : nullptr;
    if (!group) return;
    for (const auto& entry : _mods) {
        BrackwynGames::Attributes::Attribute* attribute = group->GetAttribute(entry.AttributeName());
        // An entry naming an attribute that the group lacks is skipped without stopping the rest.
        if (!attribute || attribute->HasModifier(entry.Modifier().get())) continue;
        group->AddModifier(entry.AttributeName(), entry.Modifier());
    }
}

// Applies are not counted: after two Applies of the same entry the target holds it once, and the
// first Remove takes it off.
void ApplyModifierAction::Remove(Character::Actor* actor) {
    Attributes::AttributeGroup* group = actor ? actor->Attribute() : nullptr;
    if (!group) return;
    for (const auto& entry : _mods) group->RemoveModifier(entry.AttributeName(), entry.Modifier());
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::ApplyModifierAction);
