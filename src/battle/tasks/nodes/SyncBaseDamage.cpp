/*
 * Reads the base damage of one dealer and sets it on the other once, when the step begins; nothing
 * here follows later changes, and a missing dealer just completes the step.
 */
#include "battle/tasks/nodes/SyncBaseDamage.h"
#include "battle/actors/Actor.h"

#include "battle/effects/DamageDealer.h"
#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SyncBaseDamage::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_source", _source);
    f("_target", _target);
}

void SyncBaseDamage::Begin() {
    Task::Begin();
    if (_source && _target) _target->Source().SetValue(_source->Source().BaseDamage());
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SyncBaseDamage);
