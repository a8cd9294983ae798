/*
 * Registers the empty marker class as a component with the engine.
 */
#include "battle/actors/TargetFilter.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(Framework::TargetFilter::TargetFilter);
