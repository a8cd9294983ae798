/*
 * Runs every set sub-action against a target, either applying or removing it, and skips references
 * that are empty.
 */
#include "battle/tasks/items/TriggerItemAction.h"
#include "battle/actors/Actor.h"

#include "engine/Reflection.h"
#include "framework/util/MathUtils.h"

namespace Framework::Items {

void TriggerItemAction::Fields(engine::FieldVisitor& f) {
    f("_actions", _actions);
}

void TriggerItemAction::Fire(Character::Actor* target) {
    // The loop walks a copy, so a sub-action that changes the list through Actions() while it is
    // applied can't invalidate the iteration.
    const auto actions = _actions;
    for (const auto& a : actions)
        if (BaseItemAction* action = a.Get()) action->Apply(target);
}

void TriggerItemAction::TakeBack(Character::Actor* target) {
    const auto actions = _actions;
    for (const auto& a : actions)
        if (BaseItemAction* action = a.Get()) action->Remove(target);
}

bool TriggerItemAction::Roll(float chance) {
    return BrackwynGames::Util::MathUtils::RandomBoolean(chance);
}

}  // namespace Framework::Items
