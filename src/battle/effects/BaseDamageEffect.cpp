/*
 * Exposes the chance and applying order to the field visitor and gives subclasses their roll.
 */
#include "battle/effects/BaseDamageEffect.h"

#include "framework/util/MathUtils.h"

namespace Framework::Damage {

void BaseDamageEffect::Fields(engine::FieldVisitor& f) {
    f("_chance", _chance);
    f("_applyingOrder", _applyingOrder);
}

bool BaseDamageEffect::RollChance() const {
    // The default chance of 1 succeeds every time.
    return BrackwynGames::Util::MathUtils::RandomBoolean(_chance);
}

}  // namespace Framework::Damage
