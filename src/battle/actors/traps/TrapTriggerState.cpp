/*
 * Registers the trigger state's template values under their field names, and the state itself as
 * an engine component, without adding any behaviour.
 */
#include "battle/actors/traps/TrapTriggerState.h"

#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void TrapTriggerState::Fields(engine::FieldVisitor& f) {
    f("_triggerAnimation", _triggerAnimation);
    f("_idleAnimation", _idleAnimation);
    f("_duration", _duration);
    f("_damageDealer", _damageDealer);
    f("_status", _status);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::TrapTriggerState);
