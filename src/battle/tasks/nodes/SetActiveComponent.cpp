/*
 * One-shot step: Begin hands the configured flag to the behaviour's enabled state and completes at
 * once, with an empty reference simply skipped.
 */
#include "battle/tasks/nodes/SetActiveComponent.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetActiveComponent::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_component", _component);
    f("_active", _active);
}

void SetActiveComponent::Begin() {
    Task::Begin();
    if (auto* c = _component.Get()) c->SetEnabled(_active);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveComponent);
