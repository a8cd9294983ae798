/*
 * Invokes an event list, exposed as a field, once per entry and after the base state's own entry
 * work.
 */
#include "battle/actors/states/EventState.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void EventState::Fields(engine::FieldVisitor& f) {
    f("_onEnter", _onEnter);
}

void EventState::Enter() {
    State<Actor>::Enter();
    _onEnter.Invoke();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::EventState);
