/*
 * Downcasts the general context with a runtime check; a mismatch throws instead of giving null, so
 * callers use the result without testing it.
 */
#include "battle/actors/utility/ActorContext.h"

#include <stdexcept>

#include "battle/actors/Actor.h"

namespace Framework::UAI {

ActorContext& ActorContext::From(UtilityAI::IContext& context) {
    auto* actorContext = dynamic_cast<ActorContext*>(&context);
    if (!actorContext) throw std::logic_error("The utility AI context is not an ActorContext.");
    return *actorContext;
}

}  // namespace Framework::UAI
