/*
 * One-shot step: Begin passes the configured flag to the collider and completes in the same call,
 * so the graph never waits here, even when the reference is empty.
 */
#include "battle/tasks/nodes/SetActiveCollider.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"
#include "engine/physics/Collider2D.h"

namespace Framework::Tasks {

void SetActiveCollider::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_collider", _collider);
    f("_active", _active);
}

void SetActiveCollider::Begin() {
    Task::Begin();
    if (auto* c = _collider.Get()) c->SetEnabled(_active);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveCollider);
