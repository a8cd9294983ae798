/*
 * Registers the automatic loot state, whose behaviour is inherited from ActorLootState.
 */
#include "battle/actors/states/ActorAutoLootState.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(Framework::Character::ActorAutoLootState);
