/*
 * Adds one percentage modifier to the healing efficiency attribute of the actor passed to Apply.
 * The modifier object is made once and kept, which is what lets a repeated Apply recognise its own
 * earlier work.
 */
#include "battle/tasks/items/IncreaseBuffHealthEfficiency.h"

#include "battle/actors/Actor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Items {

void IncreaseBuffHealthEfficiency::Fields(engine::FieldVisitor& f) {
    f("_percentage", _percentage);
}

void IncreaseBuffHealthEfficiency::Apply(Character::Actor* actor) {
    _actor = actor;
    Attributes::AttributeGroup* group = actor ? actor->Attribute() : nullptr;
    if (!group) return;
    // _percentage is read at the first Apply with an attribute group; later changes to it do not
    // reach the modifier.
    if (!_mod)
        _mod = std::make_shared<BrackwynGames::Attributes::AttributeModifier>(
            _percentage, BrackwynGames::Attributes::AttributeModType::PercentAdd);
    BrackwynGames::Attributes::Attribute* a =
        group->GetAttribute(AttributeKey::HEALING_EFFICIENCY_MULTIPLIER);
    // Looks for this very object, so equal modifiers from other items do not block it.
    if (a && a->HasModifier(_mod.get())) return;
    group->AddModifier(AttributeKey::HEALING_EFFICIENCY_MULTIPLIER, _mod);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::IncreaseBuffHealthEfficiency);
