/*
 * Passes SkinHeroController to the engine's ENGINE_COMPONENT macro.
 */
#include "game/data/SkinHeroController.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(SkinHeroController);
