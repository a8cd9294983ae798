/*
 * Registers the named value and limits what SetValue stores: 1.7 becomes 1 and -0.2 becomes 0.
 */
#include "battle/actors/utility/ActorAttribute.h"

#include <algorithm>

#include "engine/Reflection.h"

namespace Framework::UAI {

void ActorAttribute::Fields(engine::FieldVisitor& f) {
    f("_value", _value);
    f("_name", _name);
}

void ActorAttribute::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Framework::UAI

ENGINE_COMPONENT(Framework::UAI::ActorAttribute);
