/*
 * Registers the cast state, which adds nothing to State<Actor>.
 */
#include "battle/actors/states/ActorCastSkillState.h"

#include "battle/actors/Actor.h"
#include "engine/Reflection.h"

ENGINE_COMPONENT(Framework::Character::ActorCastSkillState);
