/*
 * Begin hands the loaded multiplier once to each listed hero's status engine; a hero who joins the
 * list later is not reached.
 */
#include "battle/skills/talents/NegativeStatusDurationTalent.h"

#include "battle/actors/Actor.h"
#include "battle/effects/IStatusEngine.h"
#include "engine/Reflection.h"

namespace Framework::Talents {

void NegativeStatusDurationTalent::Fields(engine::FieldVisitor& f) {
    f("_multiplier", _multiplier);
}

void NegativeStatusDurationTalent::Begin() {
    ForEachPlayer([this](Actor* hero) { hero->StatusEngine()->SetNegativeStatusDurationMul(_multiplier); });
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::NegativeStatusDurationTalent);
