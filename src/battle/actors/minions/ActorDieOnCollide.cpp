/*
 * Filters trigger contacts by layer and tag, then kills the unit through its health part and
 * announces the death by contact.
 */
#include "battle/actors/minions/ActorDieOnCollide.h"

#include "battle/actors/Actor.h"
#include "battle/actors/BattleEvents.h"
#include "battle/actors/IHealth.h"
#include "battle/actors/states/ActorDeathState.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Character {

void ActorDieOnCollide::Fields(engine::FieldVisitor& f) {
    f("_deathAnimation", _deathAnimation);
    f.LayerMask("_mask", _mask);
    f("_tag", _tag);
}

void ActorDieOnCollide::Awake() {
    _actor = gameObject()->GetInterface<Actor>();
}

void ActorDieOnCollide::OnTriggerEnter2D(engine::Collider2D* other) {
    Actor* actor = _actor.Get();
    // A unit already dead is skipped, so further contacts do not announce its death again.
    if (!other || !actor || actor->Die()) return;
    engine::GameObject* touched = other->gameObject();
    const int layer = touched->layer();
    // Bit n of the mask stands for layer n: layer 5 tests the value 32. The range check comes
    // first because shifting by a negative count or by 32 and more is undefined.
    if (layer < 0 || layer > 31 || (_mask & (int32_t{1} << layer)) == 0) return;
    if (!touched->CompareTag(_tag)) return;
    if (actor->HasState<ActorDeathState>())
        actor->GetState<ActorDeathState>()->SetAnimationName(_deathAnimation);
    // The animation name is set before this, so it is in place if the drop to 0 starts the death
    // state.
    if (IHealth* health = actor->Health()) health->SetCurrentHealth(0);
    BattleEvents::DeathByContact(gameObject()->GetInstanceID(), transform());
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ActorDieOnCollide);
