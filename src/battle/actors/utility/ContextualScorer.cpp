/*
 * Registers the response curve that Score applies to the raw score.
 */
#include "battle/actors/utility/ContextualScorer.h"

#include "engine/Reflection.h"

namespace UtilityAI {

void ContextualScorer::Fields(engine::FieldVisitor& f) {
    f("mapping", mapping);
}

}  // namespace UtilityAI
