/*
 * Forwards an area damage task's OnDealDamage callback to a configurable event, from Awake until
 * OnDestroy.
 */
#include "battle/behaviours/RunOnHitTarget.h"

#include "battle/tasks/AreaDamageTask.h"
#include "engine/Reflection.h"
#include "framework/events/Callback.h"

namespace Framework::Util {

void RunOnHitTarget::Fields(engine::FieldVisitor& f) {
    f("_areaDamage", _areaDamage);
    f("_onHit", _onHit);
}

void RunOnHitTarget::Awake() {
    if (Tasks::AreaDamageTask* area = _areaDamage.Get()) {
        area->OnDealDamage.Add(
            BrackwynGames::EventSystem::Callback<Character::Actor*>(this, &RunOnHitTarget::OnDealDamage));
        // Remembers the task that was really subscribed to, so OnDestroy removes the callback from
        // that one even if _areaDamage has come to refer to another.
        _subscribed = area;
    }
}

void RunOnHitTarget::OnDestroy() {
    if (Tasks::AreaDamageTask* area = _subscribed.Get())
        area->OnDealDamage.Remove(
            BrackwynGames::EventSystem::Callback<Character::Actor*>(this, &RunOnHitTarget::OnDealDamage));
    _subscribed = nullptr;
}

void RunOnHitTarget::OnDealDamage(Character::Actor*) {
    // The damaged actor is not passed on; listeners learn only that a hit took place.
    _onHit.Invoke();
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::RunOnHitTarget);
