/*
 * Copies the position once as the step begins, leaving rotation and scale alone; with either
 * transform missing nothing moves and the step still completes.
 */
#include "battle/tasks/nodes/SyncPosition.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/Transform.h"

namespace Framework::Tasks {

void SyncPosition::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_source", _source);
    f("_target", _target);
}

void SyncPosition::Begin() {
    Task::Begin();
    if (_source && _target) _target->SetPosition(_source->position());
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SyncPosition);
