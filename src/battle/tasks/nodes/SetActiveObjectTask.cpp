/*
 * One-shot step: Begin applies the configured flag to the whole object, not to a single component,
 * and completes at once even without an object.
 */
#include "battle/tasks/nodes/SetActiveObjectTask.h"

#include "engine/GameObject.h"
#include "engine/Reflection.h"

namespace Framework::Tasks {

void SetActiveObjectTask::Fields(engine::FieldVisitor& f) {
    Task::Fields(f);
    f("_sceneObject", _sceneObject);
    f("_active", _active);
}

void SetActiveObjectTask::Begin() {
    Task::Begin();
    if (auto* o = _sceneObject.Get()) o->SetActive(_active);
    SetIsCompleted(true);
}

}  // namespace Framework::Tasks

ENGINE_COMPONENT(Framework::Tasks::SetActiveObjectTask);
