/*
 * Registers SystemWinController with the engine and defines nothing else here.
 */
#include "battle/results/SystemWinController.h"

#include "engine/Reflection.h"

ENGINE_COMPONENT(SystemWinController);
