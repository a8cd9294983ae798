/*
 * Applies the engine's component macro once to each of the two recording behaviours.
 */
#include "engine/physics/PhysicsProbes.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(physicstest::ContactProbe);
ENGINE_COMPONENT(physicstest::Listener3D);
