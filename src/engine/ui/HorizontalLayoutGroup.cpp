/*
 * Registers the left-to-right group; its layout comes from the base class.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

ENGINE_COMPONENT(engine::HorizontalLayoutGroup);
