/*
 * Reads its four settings by field name and leaves Begin, Run and End to the empty versions in
 * BaseTalent.
 */
#include "battle/skills/talents/IgnoreDamageTalent.h"
#include "battle/actors/Actor.h"

#include "engine/Reflection.h"

namespace Framework::Talents {

void IgnoreDamageTalent::Fields(engine::FieldVisitor& f) {
    f("_healthThreshold", _healthThreshold);
    f("_damageType", _damageType);
    f("_maxHitNumber", _maxHitNumber);
    f("_duration", _duration);
}

}  // namespace Framework::Talents

ENGINE_COMPONENT(Framework::Talents::IgnoreDamageTalent);
