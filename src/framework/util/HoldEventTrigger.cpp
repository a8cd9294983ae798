/*
 * Holds only the component's registration; its behaviour is inline in the header.
 */
#include "framework/util/HoldEventTrigger.h"

ENGINE_COMPONENT(BrackwynGames::UI::HoldEventTrigger);
