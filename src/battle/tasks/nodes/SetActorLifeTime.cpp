/*
 * One-shot step: Begin hands the configured lifetime to the unit unchanged, zero included, and
 * completes at once; without a unit it only completes.
 */
#include "battle/tasks/nodes/SetActorLifeTime.h"

#include "battle/actors/minions/LifeTimeActor.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetActorLifeTime::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_lifeTime", _lifeTime);
    f("_actor", _actor);
}

void SetActorLifeTime::Begin() {
    Task::Begin();
    if (auto* a = _actor.Get()) a->SetLifeTime(_lifeTime);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActorLifeTime);
