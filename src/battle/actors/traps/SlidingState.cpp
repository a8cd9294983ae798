/*
 * Enter works out the destination and starts a tween towards it; the slide then ends by contact,
 * by arrival or by leaving the state. _tweenId ties these together: each ending sets it back to 0,
 * and a contact or an exit kills the tween first.
 */
#include "battle/actors/traps/SlidingState.h"

#include "battle/actors/IMovementEngine.h"
#include "battle/actors/states/HitDetectionState.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "framework/util/ExtensionLayerMask.h"

namespace Framework::Character {

void SlidingState::Fields(engine::FieldVisitor& f) {
    f("_slidingSpeed", _slidingSpeed);
    f("_distance", _distance);
    f.LayerMask("_enemyLayerMask", _enemyLayerMask);
    f("_usingTagFilter", _usingTagFilter);
    f("_tag", _tag);
    f("_onHitTarget", _onHitTarget);
    f("_onReachDestination", _onReachDestination);
    f("_damageDealer", _damageDealer);
}

void SlidingState::Enter() {
    State<Actor>::Enter();
    Actor* unit = machine();
    auto* detection = unit->GetState<HitDetectionState>();
    // Without a HitDetectionState the direction is zero and the destination is the unit's own
    // position. Otherwise a unit at (2, 1) struck along (1, 0) with a distance of 10 heads for
    // (12, 1).
    const engine::Vector3 direction = detection ? detection->HitDirection() : engine::Vector3{};
    _dest = unit->CachedTransform()->position() + direction * _distance;
    engine::Ref<SlidingState> self = this;
    _tweenId = unit->MovementEngine()->ForceMoveTweening(
        _dest, _slidingSpeed,
        [self] {
            if (self) self->OnReachDestination();
        },
        false, false, static_cast<int>(engine::Ease::Linear));
    // A refused move would never end: the slide counts as over where it stands.
    if (_tweenId == -1) OnReachDestination();
}

void SlidingState::Exit() {
    State<Actor>::Exit();
    // A slide cut short by a state change must not go on moving the unit.
    engine::Tweens::Current().Kill(_tweenId);
    _tweenId = 0;
}

void SlidingState::TriggerEnterEvent2D(engine::Collider2D* other) {
    Actor* unit = machine();
    if (!other || unit->Die()) return;
    engine::GameObject* object = other->gameObject();
    if (!ExtensionLayerMask::Contains(_enemyLayerMask, object)) return;
    // The tag narrows the layer test: with the filter on, an object has to pass both.
    if (_usingTagFilter && !object->CompareTag(_tag)) return;
    State<Actor>::TriggerEnterEvent2D(other);
    // The mark is set before the damage and the event, so a contact raised by either of them is
    // already ignored.
    unit->SetDie(true);
    Actor* victim = object->GetInterface<Actor>();
    // An object without an Actor takes no damage, yet it still stops the slide and fires
    // _onHitTarget.
    if (Damage::DamageDealer* dealer = _damageDealer.Get(); victim && dealer)
        dealer->DealDamage(unit, victim, -999);
    _onHitTarget.Invoke();
    engine::Tweens::Current().Kill(_tweenId);
    _tweenId = 0;
}

// Enter calls this directly when the move is refused, so the listeners may run while Enter is
// still on the stack.
void SlidingState::OnReachDestination() {
    _tweenId = 0;
    _onReachDestination.Invoke();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::SlidingState);
