#include "battle/actors/states/ActorCastSkillState.h"

#include "engine/Reflection.h"
#include "battle/actors/Actor.h"

ENGINE_COMPONENT(Framework::Character::ActorCastSkillState);
