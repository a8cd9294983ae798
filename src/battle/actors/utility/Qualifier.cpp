/*
 * Registers a candidate's parts and resolves a pick to a qualifier that has an action, or to none.
 */
#include "battle/actors/utility/Qualifier.h"

#include "battle/actors/utility/Action.h"
#include "battle/actors/utility/ContextualScorer.h"
#include "battle/actors/utility/Selector.h"
#include "engine/Reflection.h"

namespace UtilityAI {

void Qualifier::Fields(engine::FieldVisitor& f) {
    f("action", action);
    f("selector", selector);
    f("scorers", scorers);
}

Qualifier* Qualifier::Select(IContext& context) {
    if (action) return this;
    Selector* sub = selector.Get();
    // Selectors and qualifiers call each other down the tree, so a selector that leads back to
    // itself could recurse without end.
    return sub ? sub->Select(context) : nullptr;
}

}  // namespace UtilityAI
