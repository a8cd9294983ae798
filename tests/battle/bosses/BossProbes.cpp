/*
 * Registers CastRecorder with the engine's reflection as a component type.
 */
#include "BossProbes.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(bosstest::CastRecorder);
