/*
 * Begin adds a separate copy of the loaded modifier to each listed hero's attribute group, with
 * the talent as source; heroes without a group are skipped.
 */
#include "battle/skills/talents/IncreaseBuffHealthTalent.h"

#include <memory>

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"
#include "framework/attributes/AttributeGroup.h"
#include "framework/attributes/AttributeKey.h"

namespace Framework::Talents {

void IncreaseBuffHealthTalent::Fields(engine::FieldVisitor& f) {
    f("_mod", _mod);
}

void IncreaseBuffHealthTalent::Begin() {
    ForEachPlayer([this](Actor* hero) {
        // make_shared copies _mod, so a change to _mod after Begin does not reach the heroes.
        if (Attributes::AttributeGroup* group = hero->Attribute())
            group->AddModifier(AttributeKey::HEALING_EFFICIENCY_MULTIPLIER,
                               std::make_shared<BrackwynGames::Attributes::AttributeModifier>(_mod), this);
    });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::IncreaseBuffHealthTalent);
