/*
 * Registers VerticalLayoutGroup with the engine; its behaviour lives in the base class.
 */
#include "engine/ui/VerticalLayoutGroup.h"

ENGINE_COMPONENT(engine::VerticalLayoutGroup);
