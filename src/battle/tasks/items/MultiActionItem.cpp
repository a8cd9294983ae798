/*
 * Begin runs through the action list once, handing each action the item's holder.
 */
#include "battle/tasks/items/MultiActionItem.h"
#include "battle/actors/Actor.h"

#include "battle/tasks/items/BaseItemAction.h"
#include "engine/Reflection.h"

namespace Framework::Items {

void MultiActionItem::Fields(engine::FieldVisitor& f) {
    f("_actions", _actions);
}

void MultiActionItem::Begin() {
    // Works on a copy, so the loop stays valid if an action changes the list. Empty refs are
    // skipped.
    const auto actions = _actions;
    for (const auto& a : actions)
        if (BaseItemAction* action = a.Get()) action->Apply(Actor());
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::MultiActionItem);
