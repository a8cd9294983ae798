/*
 * Copies the master's position to the minion's actor in LateUpdate, after the frame's ordinary
 * updates have run. The master is read from the minion each time, so a changed master takes effect
 * at the next late update.
 */
#include "battle/actors/minions/SyncPositionMaster.h"

#include "battle/actors/Actor.h"
#include "battle/actors/IMovementEngine.h"
#include "battle/actors/minions/Minion.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework {

using Character::Actor;
using Character::Minion;

void SyncPositionMaster::Fields(engine::FieldVisitor& f) {
    f("_actor", _actor);
    f("_minion", _minion);
}

void SyncPositionMaster::LateUpdate() {
    Actor* actor = _actor.Get();
    Minion* minion = _minion.Get();
    Actor* master = minion ? minion->Master() : nullptr;
    if (!actor || !master || !master->CachedTransform()) return;
    actor->MovementEngine()->Teleport(master->CachedTransform()->position());
}

}  // namespace Framework

ENGINE_COMPONENT(Framework::SyncPositionMaster);
