/*
 * Registers the empty state with the engine as a component.
 */
#include "framework/statemachine/EmptyState.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(BrackwynGames::StateMachine::EmptyState);
