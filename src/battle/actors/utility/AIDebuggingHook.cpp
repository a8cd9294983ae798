/*
 * Only registers the component; the inline statics need no definition here.
 */
#include "battle/actors/utility/AIDebuggingHook.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(UtilityAI::AIDebuggingHook);
