/*
 * Names the speed attribute before the base start runs, so the base already finds it set.
 */
#include "battle/effects/status/Slow.h"
#include "engine/Reflection.h"

#include "framework/attributes/AttributeKey.h"

namespace Framework::Status {

void Slow::StartStatus() {
    ModData().SetAttributeName(AttributeKey::ADDITIONAL_SPEED);
    AttributeStatus::StartStatus();
}

}  // namespace Framework::Status

ENGINE_COMPONENT(Framework::Status::Slow);
