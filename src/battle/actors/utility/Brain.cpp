/*
 * Registers the choice settings and the root selector as the asset's fields; the choosing itself
 * is left to the runner.
 */
#include "battle/actors/utility/Brain.h"

#include "battle/actors/utility/Selector.h"
#include "engine/Reflection.h"

namespace UtilityAI {

void Brain::Fields(engine::FieldVisitor& f) {
    f("settings", settings);
    f("root", root);
}

}  // namespace UtilityAI

ENGINE_ASSET(UtilityAI::Brain);
