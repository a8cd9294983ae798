/*
 * Listens for hits while enabled and flashes the actor cached in Awake when the hit's defender id
 * is this object's instance id.
 */
#include "battle/behaviours/FlashingOnHit.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Util {

using Character::BattleEvents;

void FlashingOnHit::Awake() {
    _actor = gameObject()->GetInterface<Character::Actor>();
}

void FlashingOnHit::OnEnable() {
    BattleEvents::Listen(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &FlashingOnHit::OnHit));
}

void FlashingOnHit::OnDisable() {
    // The handler is built again from the same object and method as in OnEnable; the two must stay
    // in step for the removal to match.
    BattleEvents::Unlisten(BattleEvents::Key::HIT, BattleEvents::HitHandler(this, &FlashingOnHit::OnHit));
}

void FlashingOnHit::OnHit(Character::Actor*, int defenderId, int) {
    // Hits on other units arrive here too, so each instance filters by id.
    if (defenderId != gameObject()->GetInstanceID()) return;
    if (Character::Actor* actor = _actor.Get()) actor->FlashingWhite();
}

}  // namespace Framework::Util

ENGINE_COMPONENT(Framework::Util::FlashingOnHit);
