/*
 * Adds a timer to TriggerItemAction: Update counts frame time while there is a holder and calls
 * Fire when the period is reached.
 */
#include "battle/tasks/items/PeriodicalMultiActionItem.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Time.h"

namespace Framework::Items {

using Character::BattleEvents;

void PeriodicalMultiActionItem::Fields(engine::FieldVisitor& f) {
    f("_period", _period);
    TriggerItemAction::Fields(f);
}

void PeriodicalMultiActionItem::Apply(Character::Actor* actor) {
    TriggerItemAction::Apply(actor);
    _timer = 0;
}

void PeriodicalMultiActionItem::Update() {
    Character::Actor* holder = Holder();
    if (!holder) return;
    _timer += engine::Time::deltaTime();
    if (_timer < _period) return;
    // Restarts from zero, so one frame fires at most once: with a period of 1, a frame of 2.5
    // gives one firing and the rest is dropped.
    _timer = 0;
    Fire(holder);
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::PeriodicalMultiActionItem);
