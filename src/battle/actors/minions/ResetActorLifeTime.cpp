/*
 * Hands the configured lifetime to the bound unit on disable. Without a bound unit nothing
 * happens, and a lifetime left at its default passes 0.
 */
#include "battle/actors/minions/ResetActorLifeTime.h"

#include "battle/actors/minions/LifeTimeActor.h"
#include "engine/Reflection.h"

namespace Framework::Character {

void ResetActorLifeTime::Fields(engine::FieldVisitor& f) {
    f("_lifeTimeActor", _lifeTimeActor);
    f("_lifeTime", _lifeTime);
}

void ResetActorLifeTime::OnDisable() {
    if (LifeTimeActor* actor = _lifeTimeActor.Get()) actor->SetLifeTime(_lifeTime);
}

}  // namespace Framework::Character

ENGINE_COMPONENT(Framework::Character::ResetActorLifeTime);
