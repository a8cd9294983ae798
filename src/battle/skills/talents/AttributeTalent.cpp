/*
 * Begin walks the listed heroes once and adds each loaded modifier under its attribute name to the
 * hero's attribute group; a hero without a group is skipped.
 */
#include "battle/skills/talents/AttributeTalent.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"

namespace Framework::Talents {

void AttributeTalent::Fields(engine::FieldVisitor& f) {
    f("_modifierData", _modifierData);
}

void AttributeTalent::Begin() {
    ForEachPlayer([this](Actor* hero) {
        Attributes::AttributeGroup* group = hero->Attribute();
        if (!group) return;
        // Each hero holds its own copy, so one hero's recalculation never reaches another's.
        for (const Attributes::ModifierData& entry : _modifierData) {
            // The copy dereferences the entry's modifier, so each entry in the list must have one.
            auto mod = std::make_shared<BrackwynGames::Attributes::AttributeModifier>(*entry.Modifier());
            group->AddModifier(entry.AttributeName(), mod, this);
        }
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::AttributeTalent);
