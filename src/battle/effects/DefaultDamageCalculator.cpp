/*
 * Hands out one shared calculator, built on the first call and reused afterwards.
 */
#include "battle/effects/DefaultDamageCalculator.h"

namespace Framework::Damage {

DefaultDamageCalculator& DefaultDamageCalculator::NullDamageCalculator() {
    static DefaultDamageCalculator instance;  // outlives every actor
    return instance;
}

}  // namespace Framework::Damage
