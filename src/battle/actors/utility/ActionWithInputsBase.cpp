/*
 * Visits Action's fields before adding the scorers, so _inertia stays included.
 */
#include "battle/actors/utility/ActionWithInputsBase.h"

#include "engine/Reflection.h"

namespace UtilityAI {

void ActionWithInputsBase::Fields(engine::FieldVisitor& f) {
    Action::Fields(f);
    f("scorers", scorers);
}

}  // namespace UtilityAI
