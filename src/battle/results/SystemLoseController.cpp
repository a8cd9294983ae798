/*
 * Registers the defeat panel component, whose code is in the header.
 */
#include "battle/results/SystemLoseController.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(SystemLoseController);
