/*
 * Applies a list of attribute modifiers to the caster while the passive is in effect: casting adds
 * them and exit takes them off.
 */
#include "battle/skills/PassiveAttribute.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Skills {

void PassiveAttribute::Fields(engine::FieldVisitor& f) {
    PassiveSkill::Fields(f);
    f("_mods", _mods);
}

void PassiveAttribute::OnCasting() {
    PassiveSkill::OnCasting();
    Character::Actor* caster = Caster();
    auto* group = caster ? caster->Attribute() : nullptr;
    if (!group) return;
    for (const auto& m : _mods) group->AddModifier(m.AttributeName(), m.Modifier());
}

void PassiveAttribute::OnExit() {
    PassiveSkill::OnExit();
    Character::Actor* caster = Caster();
    auto* group = caster ? caster->Attribute() : nullptr;
    if (!group) return;
    // Removal passes the same name and modifier pairs that casting added, so the list must stay
    // unchanged in between for the two to cancel out.
    for (const auto& m : _mods) group->RemoveModifier(m.AttributeName(), m.Modifier());
}

}  // namespace Framework::Skills

ENGINE_COMPONENT(Framework::Skills::PassiveAttribute);
