/*
 * Caches the placement component's own transform in Awake for kinds that position it.
 */
#include "battle/effects/BaseStatusPlacement.h"

#include "engine/Reflection.h"

namespace Framework::Status {

void BaseStatusPlacement::Awake() {
    _trans = transform();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::BaseStatusPlacement);
