/*
 * Registers the inertia value for reflection and leaves the running check to the context passed
 * in.
 */
#include "battle/actors/utility/Action.h"

#include "battle/actors/utility/IContext.h"
#include "engine/Reflection.h"

namespace UtilityAI {

void Action::Fields(engine::FieldVisitor& f) {
    f("_inertia", _inertia);
}

bool Action::IsRunning(const IContext& context) const {
    return context.IsRunning(this);
}

}  // namespace UtilityAI
