/*
 * A trigger contact looks up a status engine on the other collider's object, clears through it and
 * then hands this object back to the pool.
 */
#include "battle/tasks/items/Antidote.h"
#include "battle/actors/Actor.h"

#include "battle/effects/IStatusEngine.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"
#include "framework/pooling/PoolFactory.h"

namespace Framework::Items {

void Antidote::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other) return;
    auto* engineOfOther = other->gameObject()->GetInterface<Character::IStatusEngine>();
    // Touching an object without a status engine does not use up the pick-up.
    if (!engineOfOther) return;
    engineOfOther->ClearAllNegativeStatuses(false);
    BrackwynGames::Pooling::PoolFactory::Despawn(gameObject());
}

}  // namespace Framework::Items

ENGINE_COMPONENT(Framework::Items::Antidote);
