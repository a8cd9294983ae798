/*
 * Adds a contact handler to the inherited wandering: the layer filter runs first, then the
 * optional tag filter, then the damage, and the faint comes last.
 */
#include "battle/actors/states/CollisionRandomMovementState.h"

#include "battle/actors/states/ActorFaintState.h"
#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Character {

void CollisionRandomMovementState::Fields(engine::FieldVisitor& f) {
    ActorRandomMovement::Fields(f);
    f.LayerMask("_targetMask", _targetMask);
    f("_usingTag", _usingTag);
    f("_tag", _tag);
    f("_damageDealer", _damageDealer);
}

void CollisionRandomMovementState::TriggerEnterEvent2D(engine::Collider2D* other) {
    ActorRandomMovement::TriggerEnterEvent2D(other);
    Actor* actor = machine();
    if (!actor || !other) return;
    engine::GameObject* go = other->gameObject();
    int layer = go->layer();
    // Layer 3 tests bit 1 << 3 = 8, so a mask of 12 accepts it and a mask of 4 does not. The range
    // check comes first because shifting by a count outside 0 to 31 is undefined. The default mask
    // 0 accepts nothing.
    if (layer < 0 || layer > 31 || (_targetMask & (int32_t{1} << layer)) == 0) return;
    if (_usingTag && !go->CompareTag(_tag)) return;
    if (Damage::DamageDealer* dealer = _damageDealer.Get())
        if (Actor* hit = go->GetInterface<Actor>()) dealer->DealDamage(actor, hit, NoSkill);
    actor->ChangeState<ActorFaintState>();
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::CollisionRandomMovementState);
