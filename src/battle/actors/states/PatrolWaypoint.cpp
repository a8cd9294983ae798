/*
 * Exposes a waypoint's stop probability, duration and variation as fields, and has no behaviour of
 * its own.
 */
#include "battle/actors/states/PatrolWaypoint.h"

#include "engine/Reflection.h"

namespace Framework::Character {

void PatrolWaypoint::Fields(engine::FieldVisitor& f) {
    f("StopProbability", StopProbability);
    f("StopDuration", StopDuration);
    f("StopDurationVariation", StopDurationVariation);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::PatrolWaypoint);
