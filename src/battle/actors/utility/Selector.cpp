/*
 * Exposes the default qualifier and the candidate list to the field visitor; choosing is left to
 * subclasses.
 */
#include "battle/actors/utility/Selector.h"

#include "battle/actors/utility/Qualifier.h"
#include "engine/Reflection.h"

namespace UtilityAI {

void Selector::Fields(engine::FieldVisitor& f) {
    f("defaultQualifier", defaultQualifier);
    f("qualifiers", qualifiers);
}

}  // namespace UtilityAI
